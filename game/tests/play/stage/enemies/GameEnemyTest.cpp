#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapePolygon.h"
#include "tests/play/stage/enemies/EnemyFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace aerilo::test {
namespace {

using nimbus::Rect;
using nimbus::Size;
using nimbus::Vec2;

class GameEnemyTest : public EnemyFixture {};

TEST_F(GameEnemyTest, OnlyExactKindNamesMakeEnemies) {
    for (const EnemyKind& kind : enemyKinds()) {
        GameEnemy* enemy = placeEnemy(std::string(kind.typeName));
        ASSERT_NE(enemy, nullptr) << kind.typeName;
        EXPECT_EQ(enemy->getEnemyType(), kind.type) << kind.typeName;
    }
    for (const char* name : {"main_enemy_10", "main_enemy_24", "Main_enemy_1", "main_enemy_1 ",
                             "MAIN_DRAGON", "main_enemy_5", "main_enemy_", ""}) {
        EXPECT_EQ(placeEnemy(name), nullptr) << '"' << name << '"';
    }
}

TEST_F(GameEnemyTest, AKindWhoseFrameIsNotLoadedMakesNoEnemy) {
    nimbus::SpriteFrameCache::getInstance().removeSpriteFrameByName("main_enemy_7.png");
    EXPECT_EQ(placeEnemy("main_enemy_7"), nullptr);
    nimbus::SpriteFrameCache::getInstance().removeSpriteFrameByName("main_dragon_1.png");
    EXPECT_EQ(placeEnemy("main_dragon"), nullptr);
}

// The picture starts where the hit polygons start, at the content box's
// lower-left corner; the anchor moves the node, never the picture on it.
TEST_F(GameEnemyTest, ThePictureSitsOnTheContentCornerWhateverTheAnchor) {
    struct Case {
        Vec2 anchor;
        float scale;
        Vec2 dummyPosition;
    };
    // main_enemy_1 is 80 x 80 pixels: 40 x 40 points at scale 1.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1.0f, {20, 20}},  {{0.5f, 0.5f}, 0.5f, {10, 10}},
        {{0.0f, 0.0f}, 1.0f, {20, 20}},  {{0.52f, 0.52f}, 1.0f, {20, 20}},
        {{1.0f, 0.25f}, 2.0f, {40, 40}},
    };
    for (const Case& c : cases) {
        GameEnemy* enemy = placeEnemy("main_enemy_1", c.scale, c.anchor, {30, 60});
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->getContentSize(), Size(30, 60));
        EXPECT_EQ(enemy->getAnchorPoint(), c.anchor);
        EXPECT_EQ(enemy->getObjectScale(), c.scale);
        nimbus::Sprite* dummy = enemy->getDummy();
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(dummy->getName(), "dummy");
        EXPECT_EQ(dummy->getScaleX(), c.scale);
        EXPECT_EQ(dummy->getPosition(), c.dummyPosition) << c.anchor.x << ", " << c.anchor.y;
    }
}

TEST_F(GameEnemyTest, FlipsReachTheNodeAndThePicture) {
    GameEnemy* enemy = placeEnemy("main_enemy_3");
    enemy->setFlippedX(true);
    EXPECT_TRUE(enemy->isFlippedX());
    EXPECT_TRUE(enemy->getDummy()->isFlippedX());
    EXPECT_FALSE(enemy->getDummy()->isFlippedY());
    enemy->setFlippedY(true);
    enemy->setFlippedX(false);
    EXPECT_FALSE(enemy->getDummy()->isFlippedX());
    EXPECT_TRUE(enemy->isFlippedY());
    EXPECT_TRUE(enemy->getDummy()->isFlippedY());
}

TEST_F(GameEnemyTest, TheDragonFlapsThroughItsEightFramesAndNoOtherKindIsAnimated) {
    GameEnemy* dragon = placeEnemy("main_dragon");
    nimbus::SpriteFrameCache& frames = nimbus::SpriteFrameCache::getInstance();
    auto shows = [&](int frame) {
        return dragon->getDummy()->isFrameDisplayed(
            frames.getSpriteFrameByName(dragonFrameName(frame)));
    };
    EXPECT_TRUE(shows(1));
    for (int i = 0; i < 10; ++i) {
        director().mainLoop(0.1f);
    }
    EXPECT_TRUE(shows(1)) << "still until its script starts";

    dragon->doAction();
    director().mainLoop(0.1f); // the animation's first step, at its start
    std::vector<int> seen;
    for (int step = 0; step < 18; ++step) {
        for (int f = 1; f <= DRAGON_FRAME_COUNT; ++f) {
            if (shows(f)) {
                seen.push_back(f);
            }
        }
        director().mainLoop(0.1f);
    }
    const std::vector<int> cycle{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
    EXPECT_EQ(seen, cycle);

    GameEnemy* other = placeEnemy("main_enemy_1");
    other->doAction();
    EXPECT_EQ(director().getActionManager().getNumberOfRunningActionsInTarget(other->getDummy()),
              0u);
}

// Shapes are built from the tables, one polygon shape each, tagged with the
// routine's shape type.
TEST_F(GameEnemyTest, EveryKindGetsABodyOfItsTablesPolygons) {
    for (const EnemyKind& kind : enemyKinds()) {
        const EnemyShapeTable& table = enemyShapeTableForType(kind.type);
        if (table.polygons.empty()) {
            continue; // a kind still waiting for its outline
        }
        GameEnemy* enemy = placeEnemy(std::string(kind.typeName));
        ASSERT_TRUE(enemy->initShape(1.0f, enemy->getEnemyType())) << kind.typeName;
        const auto* body = enemy->getComponent<nimbus::PhysicsBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isDynamic());
        ASSERT_EQ(body->getShapes().size(), table.polygons.size()) << kind.typeName;
        for (const auto& shape : body->getShapes()) {
            EXPECT_EQ(shape->getTag(), table.shapeType) << kind.typeName;
        }
    }
}

TEST_F(GameEnemyTest, ABodyThatCannotBeBuiltLeavesTheFormerOne) {
    GameEnemy* enemy = placeEnemy("main_enemy_25");
    ASSERT_TRUE(enemy->initShape(1.0f, enemy->getEnemyType()));
    auto* first = enemy->getComponent<nimbus::PhysicsBody>();
    ASSERT_TRUE(enemy->initShape(0.5f, enemy->getEnemyType()));
    auto* second = enemy->getComponent<nimbus::PhysicsBody>();
    EXPECT_NE(first, second) << "built again, it is replaced";
    EXPECT_EQ(first->getWorld(), nullptr);
    // At scale 0 every vertex collapses onto one point: no polygon.
    EXPECT_FALSE(enemy->initShape(0.0f, enemy->getEnemyType()));
    EXPECT_EQ(enemy->getComponent<nimbus::PhysicsBody>(), second);
}

class PolygonPlacementTest : public EnemyFixture {
protected:
    std::vector<Vec2> placed(GameEnemy* enemy, std::vector<Vec2> vertices, float factor,
                             Size image = {636, 156}) {
        nimbus::PhysicsBody* body = nimbus::PhysicsBody::create();
        EXPECT_TRUE(enemy->addPhysicsPolygonShape(body, vertices.data(),
                                                  static_cast<int>(vertices.size()), image, factor,
                                                  GameEnemy::Shape_Doragon));
        return vertices;
    }
};

TEST_F(PolygonPlacementTest, MirrorsInTheImageFrameAndKeepsTheWinding) {
    const std::vector<Vec2> dragon{{38, 121}, {610, 120}, {633, 87}, {602, 50}, {41, 51}, {0, 78}};
    GameEnemy* enemy = placeEnemy("main_dragon");
    enemy->setFlippedX(true);
    const std::vector<Vec2> mirroredX{{636, 78}, {595, 51}, {34, 50},
                                      {3, 87},   {26, 120}, {598, 121}};
    EXPECT_EQ(placed(enemy, dragon, 1.0f), mirroredX);

    enemy->setFlippedY(true);
    std::vector<Vec2> both;
    for (const Vec2& v : dragon) {
        both.emplace_back(636 - v.x, 156 - v.y);
    }
    EXPECT_EQ(placed(enemy, dragon, 1.0f), both) << "two mirrors keep the order";

    enemy->setFlippedX(false);
    const std::vector<Vec2> pentagon{{0, 0}, {0, 10}, {5, 15}, {10, 10}, {10, 0}};
    const std::vector<Vec2> swapped{{10, 156}, {10, 146}, {5, 141}, {0, 146}, {0, 156}};
    EXPECT_EQ(placed(enemy, pentagon, 1.0f), swapped) << "0<->4, 1<->3, 2 stays";
}

TEST_F(PolygonPlacementTest, ScalesImagePixelsToTheNodesPoints) {
    GameEnemy* enemy = placeEnemy("main_enemy_1");
    const std::vector<Vec2> square{{0, 80}, {80, 80}, {80, 0}, {0, 0}};
    // factor = content scale factor / object scale
    EXPECT_EQ(placed(enemy, square, 2.0f / 1.0f)[1], Vec2(40, 40));
    EXPECT_EQ(placed(enemy, square, 2.0f / 0.5f)[1], Vec2(20, 20));
}

TEST_F(PolygonPlacementTest, ShapesStartAtTheContentBoxCorner) {
    GameEnemy* enemy = placeEnemy("main_enemy_25", 1.0f, {0.5f, 0.5f}, {100, 50});
    ASSERT_TRUE(enemy->initShape(1.0f, enemy->getEnemyType()));
    const auto& shape = static_cast<const nimbus::PhysicsShapePolygon&>(
        *enemy->getComponent<nimbus::PhysicsBody>()->getShapes().front());
    EXPECT_EQ(shape.getOffset(), Vec2(-50, -25));
}

// Kind 25 is one square, 320 pixels: 160 points from the node's corner.
// Kind 9 is a centre square with a thin cross through it.
class EnemyCollisionTest : public EnemyFixture {
protected:
    GameEnemy* enemyAtOrigin(const std::string& kind) {
        GameEnemy* enemy = placeEnemy(kind, 1.0f, {0.5f, 0.5f}, {160, 160});
        enemy->setPosition(80, 80);
        EXPECT_TRUE(enemy->initShape(1.0f, enemy->getEnemyType()));
        director().mainLoop(1.0f / 60.0f); // the body follows its node into the world
        return enemy;
    }
};

TEST_F(EnemyCollisionTest, SamplesOfThePlayersRectangleDecide) {
    GameEnemy* square = enemyAtOrigin("main_enemy_25");
    struct Case {
        const char* what;
        Rect rect;
        bool hits;
    };
    const Case cases[] = {
        {"a corner inside", {150, 150, 30, 30}, true},
        {"only the centre inside", {-100, -100, 360, 360}, true},
        {"outside", {170, 0, 30, 30}, false},
        {"a left edge exactly on the square's edge", {160, 10, 40, 40}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(square->isCollision(c.rect), c.hits) << c.what;
    }
}

TEST_F(EnemyCollisionTest, AThinBarBetweenTheSamplesDoesNotCollide) {
    GameEnemy* cross = enemyAtOrigin("main_enemy_9");
    // The vertical bar runs x 77..83 from bottom to top; above the centre
    // square (which ends at y 113.5) this rectangle straddles it with samples
    // at x 60, 90 and 120 only.
    EXPECT_FALSE(cross->isCollision({60, 120, 60, 30}));
    EXPECT_TRUE(cross->isCollision({50, 120, 60, 30})) << "its middle sample at x 80";
}

TEST_F(EnemyCollisionTest, NoBodyOrNoParentNeverCollides) {
    GameEnemy* bodiless = placeEnemy("main_enemy_25", 1.0f, {0.5f, 0.5f}, {160, 160});
    bodiless->setPosition(80, 80);
    director().mainLoop(1.0f / 60.0f);
    EXPECT_FALSE(bodiless->isCollision({70, 70, 20, 20}));

    GameEnemy* loose =
        GameEnemy::createWithEnemyTypeName(1.0f, {160, 160}, {0.5f, 0.5f}, "main_enemy_25");
    ASSERT_TRUE(loose->initShape(1.0f, loose->getEnemyType()));
    EXPECT_FALSE(loose->isCollision({70, 70, 20, 20}));
}

TEST_F(EnemyCollisionTest, AFlippedEnemysPolygonsAreMirrored) {
    // Kind 5_l's strip lies over the left half of a 160-pixel image, 45 to
    // 75 pixels up; flipped, it lies over the right half.
    GameEnemy* strip = placeEnemy("main_enemy_5_l", 1.0f, {0.5f, 0.5f}, {80, 40});
    strip->setPosition(40, 20);
    strip->setFlippedX(true);
    ASSERT_TRUE(strip->initShape(1.0f, strip->getEnemyType()));
    director().mainLoop(1.0f / 60.0f);
    EXPECT_FALSE(strip->isCollision({10, 28, 4, 4}));
    EXPECT_TRUE(strip->isCollision({60, 28, 4, 4}));
}

} // namespace
} // namespace aerilo::test
