// Every enemy of every stage, built by the stage layer as a run builds it and
// moved by its script, drawn alone: its hit polygons, where the physics world
// holds them, lie on what it draws. They are painted solid, and little is
// painted outside them, whatever the map does to the enemy: a flip, a turn, a
// spin, an anchor off the centre. The sheet frames are held to the same cover
// unflipped (tools/tests/EnemyArtTest.cpp); this is the cover on the screen.
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapePolygon.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"
#include "nimbus/tiled/TMXMapObjectGroup.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/PhoneShapes.h"
#include "play/stage/StageLayer.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyPictureCover.h"
#include "play/stage/enemies/EnemyPlacement.h"
#include "play/stage/enemies/EnemyShapeTables.h"
#include "screens/StageSelectLayer.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerilo::test {
namespace {

using nimbus::AffineTransform;
using nimbus::Rect;
using nimbus::Vec2;
using Outline = std::vector<Vec2>;

// A box of frame pixels of the whole scene: column x, row y counted up from
// the bottom, so pixel (x, y) covers design points [x, x + 1] / scale.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

// What one enemy drew, pixel by pixel, and where its picture's own frame is.
struct DrawnEnemy {
    PixelBox box;
    float pixelsPerPoint = 1.0f;
    // Rows bottom to top.
    std::vector<std::uint8_t> alpha;
    // Design points to the picture's own frame, in its pixels: origin at the
    // lower-left corner of the picture as the sheet holds it, y up. Flips and
    // turns are undone, so "below" is below in the picture.
    AffineTransform toPicture;
    // What the picture shows below this height of its frame is harmless;
    // none for kinds whose every opaque pixel should be deadly.
    std::optional<float> harmlessBelow;

    Vec2 centreOf(int x, int y) const {
        return {(static_cast<float>(box.left + x) + 0.5f) / pixelsPerPoint,
                (static_cast<float>(box.bottom + y) + 0.5f) / pixelsPerPoint};
    }
};

// How much of the polygons the picture paints, and how much it paints beside
// them.
struct Cover {
    long polygonPixels = 0;
    long polygonOpaque = 0;
    long opaquePixels = 0;
    long opaqueOutside = 0;

    double solidShare() const {
        return polygonPixels > 0 ? static_cast<double>(polygonOpaque) / polygonPixels : 0.0;
    }
    double outsideShare() const {
        return opaquePixels > 0 ? static_cast<double>(opaqueOutside) / opaquePixels : 1.0;
    }
    bool fits() const {
        return solidShare() >= EnemyPictureCover::MIN_POLYGON_OPAQUE &&
               outsideShare() <= EnemyPictureCover::MAX_OPAQUE_OUTSIDE;
    }
    std::string text() const {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%ld of %ld polygon pixels opaque (%.3f, at least %.2f); %ld of %ld opaque "
                      "pixels outside the polygons (%.3f, at most %.2f)",
                      polygonOpaque, polygonPixels, solidShare(),
                      EnemyPictureCover::MIN_POLYGON_OPAQUE, opaqueOutside, opaquePixels,
                      outsideShare(), EnemyPictureCover::MAX_OPAQUE_OUTSIDE);
        return line;
    }
};

// Marks the pixels of `drawn` whose centres lie in the convex `polygon`, row
// by row: a row's centre line crosses it in one span.
void markInside(const DrawnEnemy& drawn, const Outline& polygon,
                std::vector<std::uint8_t>& inside) {
    const PixelBox& box = drawn.box;
    const float s = drawn.pixelsPerPoint;
    for (int y = 0; y < box.height; ++y) {
        const float centreY = drawn.centreOf(0, y).y;
        float from = std::numeric_limits<float>::max();
        float to = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if ((a.y <= centreY) == (b.y <= centreY)) {
                continue; // the edge does not cross this row's centre line
            }
            const float x = a.x + (centreY - a.y) / (b.y - a.y) * (b.x - a.x);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        if (from > to) {
            continue; // the polygon does not reach this row
        }
        // Columns whose centres lie within [from, to].
        const int first = std::max(0, static_cast<int>(std::ceil(from * s - 0.5f)) - box.left);
        const int last =
            std::min(box.width - 1, static_cast<int>(std::floor(to * s - 0.5f)) - box.left);
        for (int x = first; x <= last; ++x) {
            inside[static_cast<std::size_t>(y) * box.width + x] = 1;
        }
    }
}

// The polygons, in design points, laid over the drawing at pixel centres.
Cover coverOf(const DrawnEnemy& drawn, const std::vector<Outline>& polygons) {
    const PixelBox& box = drawn.box;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(box.width) * box.height, 0);
    for (const Outline& polygon : polygons) {
        markInside(drawn, polygon, inside);
    }
    Cover cover;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * box.width + x;
            const bool opaque = drawn.alpha[i] >= EnemyPictureCover::OPAQUE_ALPHA;
            cover.opaquePixels += opaque ? 1 : 0;
            if (inside[i] != 0) {
                ++cover.polygonPixels;
                cover.polygonOpaque += opaque ? 1 : 0;
            } else if (opaque) {
                const bool harmless =
                    drawn.harmlessBelow &&
                    drawn.toPicture.apply(drawn.centreOf(x, y)).y < *drawn.harmlessBelow;
                cover.opaqueOutside += harmless ? 0 : 1;
            }
        }
    }
    return cover;
}

const EnemyKind& kindOf(const GameEnemy& enemy) {
    const auto& kinds = enemyKinds();
    return *std::find_if(kinds.begin(), kinds.end(),
                         [&](const EnemyKind& k) { return k.type == enemy.getEnemyType(); });
}

// The enemy's hit polygons where the physics world has them, in design
// points: what the player is tested against.
std::vector<Outline> hitPolygonsOf(const GameEnemy& enemy) {
    std::vector<Outline> polygons;
    const auto* body = enemy.getComponent<nimbus::PhysicsBody>();
    if (!body) {
        return polygons;
    }
    const Vec2 origin = body->getPosition();
    const AffineTransform toWorld = AffineTransform::rotationClockwise(body->getRotation())
                                        .then(AffineTransform::translation(origin.x, origin.y));
    for (const auto& shape : body->getShapes()) {
        if (const auto* polygon = dynamic_cast<const nimbus::PhysicsShapePolygon*>(shape.get())) {
            Outline outline;
            for (const Vec2& point : polygon->getPoints()) {
                outline.push_back(toWorld.apply(point));
            }
            polygons.push_back(std::move(outline));
        }
    }
    return polygons;
}

// Draws one enemy at a time onto a transparent target, at the frame's own
// pixels a point, in tiles, so that a big or turned enemy needs no big target.
class EnemyCamera {
public:
    static constexpr int TILE = 512;

    EnemyCamera()
        : renderer_(std::make_unique<nimbus::SdlRenderer>(
              nimbus::SoftwareSurfaceTarget::create(TILE, TILE))) {}

    // The enemy as it stands, with a margin around its picture and `polygons`.
    DrawnEnemy draw(GameEnemy& enemy, const std::vector<Outline>& polygons) {
        nimbus::Director& director = nimbus::Director::getInstance();
        DrawnEnemy drawn;
        drawn.pixelsPerPoint = director.getView()->getScale();
        const nimbus::Sprite* picture = enemy.getDummy();
        const AffineTransform pictureToWorld = picture->getNodeToWorldTransform();
        Rect bounds = pictureToWorld.apply(Rect(Vec2::ZERO, picture->getContentSize()));
        for (const Outline& polygon : polygons) {
            for (const Vec2& v : polygon) {
                bounds = bounds.unionWithRect(Rect(v, {0.0f, 0.0f}));
            }
        }
        drawn.box = pixelsAround(bounds, drawn.pixelsPerPoint);
        drawn.alpha.assign(static_cast<std::size_t>(drawn.box.width) * drawn.box.height, 0);
        const AffineTransform parentToWorld = enemy.getParent()->getNodeToWorldTransform();
        for (int bottom = 0; bottom < drawn.box.height; bottom += TILE) {
            for (int left = 0; left < drawn.box.width; left += TILE) {
                drawTile(enemy, parentToWorld, drawn, left, bottom);
            }
        }

        // Design points to the picture's pixels, mirrored back where it is
        // flipped: the sprite mirrors its frame in place.
        const float pixelsPerPicturePoint = director.getContentScaleFactor();
        const float width = picture->getContentSize().width * pixelsPerPicturePoint;
        const float height = picture->getContentSize().height * pixelsPerPicturePoint;
        drawn.toPicture =
            pictureToWorld.inverted()
                .then(AffineTransform::scaling(pixelsPerPicturePoint, pixelsPerPicturePoint))
                .then({picture->isFlippedX() ? -1.0f : 1.0f, 0.0f, 0.0f,
                       picture->isFlippedY() ? -1.0f : 1.0f, picture->isFlippedX() ? width : 0.0f,
                       picture->isFlippedY() ? height : 0.0f});
        if (EnemyPictureCover::showsHarmlessPartBelow(kindOf(enemy).typeName)) {
            const EnemyShapeTable& table = enemyShapeTableForType(enemy.getEnemyType());
            float lowest = table.placedPolygon(0).front().y;
            for (std::size_t p = 0; p < table.polygons.size(); ++p) {
                for (const ShapePoint& point : table.placedPolygon(p)) {
                    lowest = std::min(lowest, point.y);
                }
            }
            drawn.harmlessBelow = lowest;
        }
        return drawn;
    }

private:
    static PixelBox pixelsAround(const Rect& bounds, float scale) {
        constexpr int MARGIN = 2;
        const int left = static_cast<int>(std::floor(bounds.getMinX() * scale)) - MARGIN;
        const int bottom = static_cast<int>(std::floor(bounds.getMinY() * scale)) - MARGIN;
        const int right = static_cast<int>(std::ceil(bounds.getMaxX() * scale)) + MARGIN;
        const int top = static_cast<int>(std::ceil(bounds.getMaxY() * scale)) + MARGIN;
        return {left, bottom, right - left, top - bottom};
    }

    // The tile whose lower-left pixel is (left, bottom) of the drawing.
    void drawTile(GameEnemy& enemy, const AffineTransform& parentToWorld, DrawnEnemy& drawn,
                  int left, int bottom) {
        const float s = drawn.pixelsPerPoint;
        const AffineTransform shift =
            AffineTransform::translation(-static_cast<float>(drawn.box.left + left) / s,
                                         -static_cast<float>(drawn.box.bottom + bottom) / s);
        renderer_->beginFrame({0, 0, 0, 0});
        enemy.visit(*renderer_, parentToWorld.then(shift), 255, nimbus::Color3B::WHITE);
        renderer_->endFrame();
        const nimbus::FrameImage frame = renderer_->readFrame();
        const int columns = std::min(TILE, drawn.box.width - left);
        const int rows = std::min(TILE, drawn.box.height - bottom);
        for (int y = 0; y < rows; ++y) {
            // The frame's rows run top to bottom.
            const int frameRow = TILE - 1 - y;
            for (int x = 0; x < columns; ++x) {
                drawn.alpha[static_cast<std::size_t>(bottom + y) * drawn.box.width + left + x] =
                    frame.pixelAt(x, frameRow).a;
            }
        }
    }

    std::unique_ptr<nimbus::SdlRenderer> renderer_;
};

struct StageOnShape {
    PhoneShape shape;
    int stage = 0;
};

std::string caseName(const StageOnShape& c) {
    return "stage" + std::to_string(c.stage) + "_" + std::to_string(c.shape.width) + "x" +
           std::to_string(c.shape.height);
}

// Every stage on a 2:3 frame (stage scale 1) and on a tall phone's (about
// 1.44), where the pictures and the polygons are scaled up the most.
std::vector<StageOnShape> stagesOnShapes() {
    std::vector<StageOnShape> cases;
    for (const PhoneShape& shape : {PHONE_SHAPES[0], PHONE_SHAPES[6]}) {
        for (int stage = 1; stage <= StageSelectLayer::STAGE_COUNT; ++stage) {
            cases.push_back({shape, stage});
        }
    }
    return cases;
}

class EnemyHitShapesOnPictureTest : public GameFixture,
                                    public ::testing::WithParamInterface<StageOnShape> {
protected:
    void SetUp() override {
        const PhoneShape shape = GetParam().shape;
        launch({static_cast<float>(shape.width), static_cast<float>(shape.height)});
        game_ = GameScene::createWithGameMode(GameModeNormal, GetParam().stage);
        director().replaceScene(game_);
        frames(2);
        camera_ = std::make_unique<EnemyCamera>();
    }

    void TearDown() override {
        camera_.reset();
        GameFixture::TearDown();
    }

    StageLayer* stage() const { return game_->getGameLayer()->getStageLayer(); }

    // Every enemy of every map, made as the scroll makes them; `start` sets
    // them moving, the first map's (made still with the stage) as the run's
    // start starts them.
    std::vector<GameEnemy*> buildAllEnemies(bool start = true) {
        StageLayer* layer = stage();
        if (start) {
            for (GameEnemy* enemy : enemiesOnStage()) {
                enemy->doAction();
            }
        }
        for (int i = 0; i < StageLayer::TILEDMAP_COUNT; ++i) {
            nimbus::TMXTiledMap* map = layer->getTiledMap(i);
            if (map && i != layer->getThroughStageIndex()) {
                layer->initObjectEnemy(i, map, start);
            }
        }
        return enemiesOnStage();
    }

    std::vector<GameEnemy*> enemiesOnStage() const {
        std::vector<GameEnemy*> enemies;
        for (nimbus::Node* child : stage()->getChildren()) {
            if (auto* enemy = dynamic_cast<GameEnemy*>(child)) {
                enemies.push_back(enemy);
            }
        }
        return enemies;
    }

    // Stage, frame, map, object, kind, flips and turn, for a failure.
    std::string describe(const GameEnemy& enemy, float seconds) const {
        const nimbus::ValueMap p = enemy.getCustomProperty();
        const std::uint32_t gid = TiledMapLoader::getObjectGID(p);
        std::string flips;
        flips += (gid & 0x80000000u) ? "H" : "";
        flips += (gid & 0x40000000u) ? "V" : "";
        char text[300];
        std::snprintf(
            text, sizeof text,
            "stage %d at %dx%d, %s object %d (%s), flips %s, custom_rotation %g, "
            "turned %.1f, anchor (%g, %g), at %.1f s",
            GetParam().stage, GetParam().shape.width, GetParam().shape.height,
            stage()->getTiledMapName(enemy.getTag()).c_str(),
            TiledMapLoader::getObjectInfoValue(p, "id", 0, false),
            std::string(kindOf(enemy).typeName).c_str(), flips.empty() ? "none" : flips.c_str(),
            static_cast<double>(
                TiledMapLoader::getObjectInfoValue(p, "custom_rotation", 0.0f, false)),
            static_cast<double>(enemy.getRotation()), static_cast<double>(enemy.getAnchorPoint().x),
            static_cast<double>(enemy.getAnchorPoint().y), static_cast<double>(seconds));
        return text;
    }

    GameScene* game_ = nullptr;
    std::unique_ptr<EnemyCamera> camera_;
};

TEST_P(EnemyHitShapesOnPictureTest, EveryEnemysPolygonsLieOnItsPictureAsItMoves) {
    const std::vector<GameEnemy*> enemies = buildAllEnemies();
    // Every object of every map made an enemy: none is left out unchecked.
    std::size_t objects = 0;
    for (int i = 0; i < StageLayer::TILEDMAP_COUNT; ++i) {
        if (const nimbus::TMXTiledMap* map = stage()->getTiledMap(i)) {
            if (const nimbus::TMXMapObjectGroup* group = StageLayer::getEnemyGroup(map)) {
                objects += group->getObjects().size();
            }
        }
    }
    ASSERT_EQ(enemies.size(), objects) << "an enemy object made no enemy";

    float seconds = 0.0f;
    for (const float at : {0.0f, 1.0f, 2.5f}) {
        const int steps = static_cast<int>(std::lround((at - seconds) / DT));
        frames(steps);
        seconds = at;
        for (GameEnemy* enemy : enemies) {
            const std::vector<Outline> polygons = hitPolygonsOf(*enemy);
            ASSERT_FALSE(polygons.empty()) << describe(*enemy, seconds) << ": no hit polygons";
            const Cover cover = coverOf(camera_->draw(*enemy, polygons), polygons);
            EXPECT_TRUE(cover.fits()) << describe(*enemy, seconds) << ": " << cover.text();
        }
    }
}

// The stage checker refuses and draws enemies by EnemyPlacement, read from
// the map object as the stage layer reads it; before any script moves them,
// the game's hit polygons and pictures are where it says.
TEST_P(EnemyHitShapesOnPictureTest, TheCheckersPlacementIsTheGames) {
    constexpr float CLOSE = 0.01f; // points
    const float scale = stage()->getStageScale();
    const float contentScale = director().getContentScaleFactor();
    const auto inLayer = [&](Vec2 world) {
        const Vec2 local = stage()->convertToNodeSpace(world);
        return ShapePoint{local.x, local.y};
    };
    const auto near = [&](ShapePoint a, ShapePoint b) {
        return std::hypot(a.x - b.x, a.y - b.y) < CLOSE;
    };
    for (GameEnemy* enemy : buildAllEnemies(false)) {
        SCOPED_TRACE(describe(*enemy, 0.0f));
        EnemyPlacement placement =
            TiledMapLoader::getEnemyPlacement(enemy->getCustomProperty(), scale, contentScale);
        const Vec2 mapCorner = stage()->getTiledMap(enemy->getTag())->getPosition();
        placement.corner.x += mapCorner.x;
        placement.corner.y += mapCorner.y;

        const EnemyShapeTable& table = enemyShapeTableForType(enemy->getEnemyType());
        const std::vector<Outline> polygons = hitPolygonsOf(*enemy);
        ASSERT_EQ(polygons.size(), table.polygons.size());
        for (std::size_t p = 0; p < polygons.size(); ++p) {
            // The body keeps the vertices in its own order.
            const ShapePolygon expected = placement.placedPolygon(table, p);
            ASSERT_EQ(polygons[p].size(), expected.size());
            for (const ShapePoint& vertex : expected) {
                EXPECT_TRUE(std::any_of(polygons[p].begin(), polygons[p].end(),
                                        [&](Vec2 v) { return near(inLayer(v), vertex); }))
                    << "polygon " << p << " has no vertex at (" << vertex.x << ", " << vertex.y
                    << ")";
            }
        }

        // The picture's frame, corner by corner, from the box's corner.
        const nimbus::Sprite* picture = enemy->getDummy();
        const nimbus::Size size = picture->getContentSize();
        const AffineTransform toWorld = picture->getNodeToWorldTransform();
        const float pictureScale = placement.pointsPerPixel * contentScale;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height),
                                  Vec2(size.width, size.height)}) {
            const ShapePoint expected =
                placement.placed({corner.x * pictureScale, corner.y * pictureScale});
            EXPECT_TRUE(near(inLayer(toWorld.apply(corner)), expected))
                << "the picture's corner (" << corner.x << ", " << corner.y << ") is not at ("
                << expected.x << ", " << expected.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, EnemyHitShapesOnPictureTest, ::testing::ValuesIn(stagesOnShapes()),
                         [](const ::testing::TestParamInfo<StageOnShape>& info) {
                             return caseName(info.param);
                         });

// The check itself catches the fault stage 4 once had: a thistle hanging
// upside down whose polygons were mirrored about the picture's own height
// rather than about the frame it is drawn in, so they lay in the empty sky
// below its head.
class EnemyHitShapesOnPictureFixture : public EnemyHitShapesOnPictureTest {};

TEST_P(EnemyHitShapesOnPictureFixture, PolygonsMirroredAboutTheImageHeightMissTheHangingThistle) {
    buildAllEnemies();
    GameEnemy* thistle = nullptr;
    for (GameEnemy* enemy : enemiesOnStage()) {
        if (enemy->getEnemyType() == GameEnemy::Enemy21 && enemy->isFlippedY() &&
            !enemy->isFlippedX()) {
            thistle = enemy;
            break;
        }
    }
    ASSERT_NE(thistle, nullptr) << "stage 4 hangs a thistle upside down";

    const std::vector<Outline> right = hitPolygonsOf(*thistle);
    const Cover asBuilt = coverOf(camera_->draw(*thistle, right), right);
    EXPECT_TRUE(asBuilt.fits()) << asBuilt.text();

    // The same polygons mirrored the old way, in the node's content space.
    const EnemyShapeTable& table = shapeEnemy21();
    ASSERT_LT(table.imageHeight, static_cast<float>(table.frameHeight()));
    const float pointsPerPixel = thistle->getObjectScale() / director().getContentScaleFactor();
    std::vector<Outline> wrong;
    for (std::size_t p = 0; p < table.polygons.size(); ++p) {
        Outline outline;
        for (const ShapePoint& point : table.placedPolygon(p)) {
            const Vec2 local(point.x, table.imageHeight - point.y);
            outline.push_back(thistle->convertToWorldSpace(local * pointsPerPixel));
        }
        wrong.push_back(std::move(outline));
    }
    const Cover mirroredWrong = coverOf(camera_->draw(*thistle, wrong), wrong);
    EXPECT_FALSE(mirroredWrong.fits()) << mirroredWrong.text();
    EXPECT_LT(mirroredWrong.solidShare(), 0.5) << "the wrong polygons lie mostly in empty sky";
}

INSTANTIATE_TEST_SUITE_P(Stage4, EnemyHitShapesOnPictureFixture,
                         ::testing::Values(StageOnShape{PHONE_SHAPES[0], 4}),
                         [](const ::testing::TestParamInfo<StageOnShape>& info) {
                             return caseName(info.param);
                         });

} // namespace
} // namespace aerilo::test
