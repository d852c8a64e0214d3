// Stage 1 on every phone shape the stages are made for, drawn: the hero is on
// the screen once it takes over, the tiles are as big as the stage scale says,
// and a run nobody steers dies instead of clearing itself.
#include "nimbus/core/View.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"
#include "nimbus/tiled/TMXLayer.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/PhoneShapes.h"
#include "play/stage/RunGeometry.h"
#include "play/stage/StageLayer.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace aerilo::test {
namespace {

using nimbus::Rect;
using nimbus::Vec2;

// The frame pixels whose colour differs between two drawings, as a box.
struct PixelBox {
    // Both corners are inclusive, and the default corners are crossed (maxX -1 below minX 0),
    // which is what empty() tests for.
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX; }
    // The + 1 is there because maxX is itself part of the box: minX 3 and maxX 5 cover three
    // pixels.
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Walks `a` and reads `b` at the same offsets, so both images must have the same size.
PixelBox changedPixels(const nimbus::FrameImage& a, const nimbus::FrameImage& b) {
    // Starts inside out, minima at the image size and maxima at -1, so the first differing pixel
    // sets all four sides. If nothing differs, maxX stays -1 and the box reads as empty.
    PixelBox box{a.getWidth(), a.getHeight(), -1, -1};
    const auto& pa = a.getPixels();
    const auto& pb = b.getPixels();
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.getWidth() + x) * 4;
            // Only the first three of a pixel's four bytes are compared; a difference in the
            // fourth alone does not count.
            if (!std::equal(pa.begin() + i, pa.begin() + i + 3, pb.begin() + i)) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        }
    }
    return box;
}

// Becomes the suffix of the test's name, which googletest requires to be unique within the suite,
// so no two shapes may share both width and height.
std::string shapeName(const PhoneShape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

class PhoneShapeRunTest : public GameFixture, public ::testing::WithParamInterface<PhoneShape> {
protected:
    void SetUp() override {
        const PhoneShape shape = GetParam();
        launch({static_cast<float>(shape.width), static_cast<float>(shape.height)});
        // The target has exactly the frame's size, so pixels read back compare directly with what
        // pixelsOf() works out. The director gets this renderer only while drawnBoxOf() runs.
        renderer_ = std::make_unique<nimbus::SdlRenderer>(
            nimbus::SoftwareSurfaceTarget::create(shape.width, shape.height));
        game_ = GameScene::createWithGameMode(GameModeNormal, 1);
        director().replaceScene(game_);
        // `ended_` stays empty until the run ends, then holds whether the stage was cleared, so a
        // test can tell "not over yet" from "lost".
        director().getEventDispatcher().addEventListenerWithFixedPriority(
            gameEventListener(game_events::GAME_END, [this](bool cleared) { ended_ = cleared; }),
            1);
        frames(2);
    }

    void TearDown() override {
        director().setRenderer(nullptr);
        GameFixture::TearDown();
    }

    StageLayer* stage() const { return game_->getGameLayer()->getStageLayer(); }

    // Pixels per design point: the design is 320 points wide.
    float pixelScale() const { return static_cast<float>(GetParam().width) / 320.0f; }

    // Draws the frame as it stands, without stepping the game, once as it is
    // and once with `node` hidden; the box of what `node` drew.
    PixelBox drawnBoxOf(nimbus::Node& node) {
        // Paused so that nothing moves between the two drawings; any other motion would widen the
        // box beyond the node. The node must be visible on entry, since it is left visible at the
        // end.
        director().pause();
        director().setRenderer(renderer_.get());
        director().mainLoop(DT);
        const nimbus::FrameImage shown = renderer_->readFrame();
        node.setVisible(false);
        director().mainLoop(DT);
        const nimbus::FrameImage hidden = renderer_->readFrame();
        node.setVisible(true);
        director().setRenderer(nullptr);
        director().resume();
        // Covers only pixels where hiding the node changed the colour, so parts that are
        // transparent, covered or off the frame do not count.
        return changedPixels(shown, hidden);
    }

    // `box` in design points as frame pixels, origin top-left.
    PixelBox pixelsOf(const Rect& box) const {
        // World y runs up and frame rows run down, so the box's top edge gives minY. At scale 1 on
        // a frame 480 high, a box from y 0 to 40 gives rows 440 to 479; the - 1 makes the last row
        // inclusive.
        const float s = pixelScale();
        const float frameHeight = static_cast<float>(GetParam().height);
        return {static_cast<int>(std::floor(box.getMinX() * s)),
                static_cast<int>(std::floor(frameHeight - box.getMaxY() * s)),
                static_cast<int>(std::ceil(box.getMaxX() * s)) - 1,
                static_cast<int>(std::ceil(frameHeight - box.getMinY() * s)) - 1};
    }

    // Converts just two opposite corners, which gives the true box only while no ancestor is
    // turned or mirrored. The node must have a parent.
    Rect worldBoxOf(const nimbus::Node& node) const {
        const nimbus::Node* parent = node.getParent();
        const Rect local = node.getBoundingBox();
        const Vec2 lower = parent->convertToWorldSpace(local.origin);
        const Vec2 upper = parent->convertToWorldSpace({local.getMaxX(), local.getMaxY()});
        return {lower, {upper.x - lower.x, upper.y - lower.y}};
    }

    void tapToStart() {
        const Vec2 pixel(GetParam().width * 0.5f, GetParam().height * 0.6f);
        touch(nimbus::TouchPhase::BEGAN, pixel);
        touch(nimbus::TouchPhase::ENDED, pixel);
    }

    std::unique_ptr<nimbus::SdlRenderer> renderer_;
    GameScene* game_ = nullptr;
    std::optional<bool> ended_;
};

TEST_P(PhoneShapeRunTest, TheHeroFliesInShowsAndARunNobodySteersDies) {
    StageLayer* layer = stage();
    ASSERT_NE(layer, nullptr);
    const float sc = layer->getStageScale();
    tapToStart();
    int frame = 0;
    // Stepping one frame at a time makes `frame` the exact length of the fly-in, and the cap of
    // 600 turns a hero that never takes over into a failure instead of a hang.
    while (layer->getPlayer()->getStatus() != GamePlayer::Jet && frame < 600) {
        frames(1);
        ++frame;
    }
    GamePlayer* player = layer->getPlayer();
    ASSERT_EQ(player->getStatus(), GamePlayer::Jet) << "the player never took over";
    // The fly-in takes as long on every shape.
    EXPECT_NEAR(frame, 195, 2);
    EXPECT_TRUE(player->isVisible());
    const float visibleWidth = director().getVisibleSize().width;
    EXPECT_NEAR(worldBoxOf(*player).getMidX(),
                director().getVisibleOrigin().x + RunGeometry::playerScreenX(visibleWidth, sc),
                0.5f);

    // Drawn where it stands, whole, at the stage scale.
    const PixelBox drawn = drawnBoxOf(*player);
    // The outline is rounded outwards to whole pixels, and one more pixel is allowed on each side
    // below.
    const PixelBox expected = pixelsOf(worldBoxOf(*player));
    ASSERT_FALSE(drawn.empty()) << "the hero is not drawn";
    EXPECT_GE(drawn.minX, expected.minX - 1);
    EXPECT_LE(drawn.maxX, expected.maxX + 1);
    EXPECT_GE(drawn.minY, expected.minY - 1);
    EXPECT_LE(drawn.maxY, expected.maxY + 1);
    EXPECT_GE(drawn.minX, 0) << "the hero is cut by the left edge";
    // The picture may be narrower than its node's box, so only more than half the width is asked
    // for.
    EXPECT_GT(drawn.width(), expected.width() / 2);

    // Stops at either outcome, or after 900 frames with `ended_` still empty, which the assertion
    // below reports before the value is read.
    for (int i = 0; i < 900 && !ended_; ++i) {
        frames(1);
    }
    ASSERT_TRUE(ended_.has_value()) << "the run never ended";
    EXPECT_FALSE(*ended_) << "a run nobody steered cleared the stage";
    EXPECT_LT(game_->getScore(), 10000);
}

TEST_P(PhoneShapeRunTest, TilesDrawAtTheStageScale) {
    StageLayer* layer = stage();
    ASSERT_NE(layer, nullptr);
    const float sc = layer->getStageScale();
    // A visible height of 480 gives scale 1; 640 gives 1.333, which makes a 40 point tile 53.3
    // points wide.
    EXPECT_FLOAT_EQ(sc, director().getVisibleSize().height / 480.0f);
    // A block tile of the floor row of the run-in, on the screen from the start.
    nimbus::TMXLayer* blocks = layer->getTiledMap(0)->getLayer("block");
    ASSERT_NE(blocks, nullptr);
    nimbus::Sprite* tile = nullptr;
    // Takes the first tile of the row lying wholly between the screen's sides, since a tile cut by
    // an edge would draw narrower than its box. Columns without a tile are skipped.
    for (int column = 0; column < 24 && !tile; ++column) {
        nimbus::Sprite* candidate = blocks->getTileAt({static_cast<float>(column), 11.0f});
        if (candidate && worldBoxOf(*candidate).getMinX() > 0.0f &&
            worldBoxOf(*candidate).getMaxX() < director().getVisibleSize().width) {
            tile = candidate;
        }
    }
    ASSERT_NE(tile, nullptr) << "no floor tile on the screen";
    const Rect box = worldBoxOf(*tile);
    EXPECT_NEAR(box.size.width, 40.0f * sc, 0.01f);
    EXPECT_NEAR(box.size.height, 40.0f * sc, 0.01f);
    EXPECT_NEAR(box.getMinY(), director().getVisibleOrigin().y, 0.01f) << "the floor row sits low";

    const PixelBox drawn = drawnBoxOf(*tile);
    const PixelBox expected = pixelsOf(box);
    ASSERT_FALSE(drawn.empty());
    // Two pixels of slack, because each of the two opposite edges may round by one.
    EXPECT_NEAR(drawn.width(), expected.width(), 2) << "tile drawn at the wrong width";
    EXPECT_NEAR(drawn.height(), expected.height(), 2) << "tile drawn at the wrong height";
    EXPECT_NEAR(drawn.minX, expected.minX, 1);
    EXPECT_NEAR(drawn.minY, expected.minY, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhoneShapeRunTest, ::testing::ValuesIn(PHONE_SHAPES),
                         [](const ::testing::TestParamInfo<PhoneShape>& info) {
                             return shapeName(info.param);
                         });

} // namespace
} // namespace aerilo::test
