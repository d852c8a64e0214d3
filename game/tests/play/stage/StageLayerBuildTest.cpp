#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/play/stage/StageFixture.h"

#include <gtest/gtest.h>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

class StageLayerBuildTest : public StageFixture {
protected:
    StageLayer* build(int stage) {
        StageLayer* layer = StageLayer::create(stage);
        EXPECT_NE(layer, nullptr);
        if (layer) {
            layer->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            scene()->addChild(layer, 3, 3);
        }
        return layer;
    }
    static int countNamed(const nimbus::Node* parent, const std::string& name) {
        int count = 0;
        for (const nimbus::Node* child : parent->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(StageLayerBuildTest, MapsLieSideBySideOverlappingByAPoint) {
    showVisibleHeight(320);
    for (int i = 0; i < 3; ++i) {
        writeMap(5, i, TestMapFile(1, 1, 101, 320));
    }
    StageLayer* layer = build(5);
    EXPECT_EQ(layer->getStageScale(), 1.0f);
    for (int i = 0; i < 3; ++i) {
        const nimbus::TMXTiledMap* map = layer->getTiledMap(i);
        ASSERT_NE(map, nullptr) << i;
        EXPECT_EQ(map->getPosition(), Vec2(100.0f * static_cast<float>(i), 0)) << i;
        EXPECT_EQ(map->getName(), "stage5_" + std::to_string(i) + ".tmx");
        EXPECT_EQ(map->getTag(), i);
        EXPECT_EQ(map->getLocalZOrder(), 1);
    }
    EXPECT_EQ(layer->getStartPos(), Vec2(100, 0));
    EXPECT_EQ(layer->getContentSize(), nimbus::Size(300, 320));
    // No markers: no player, no goal, and the layer stays where it is.
    EXPECT_EQ(layer->getPlayer(), nullptr);
    EXPECT_EQ(layer->getGod(), nullptr);
    EXPECT_EQ(layer->getPosition(), Vec2::ZERO);
    EXPECT_EQ(layer->getStageNumber(), 5);
}

TEST_F(StageLayerBuildTest, MissingMapsAreSkippedAndLaterOnesStillLaidOut) {
    showVisibleHeight(320);
    writeMap(5, 1, TestMapFile(1, 1, 101, 320));
    writeMap(5, 3, TestMapFile(1, 1, 101, 640));
    StageLayer* layer = build(5);
    EXPECT_EQ(layer->getStageScale(), 1.0f);
    ASSERT_NE(layer->getTiledMap(3), nullptr);
    EXPECT_EQ(layer->getTiledMap(3)->getPosition(), Vec2(100, 0));
    EXPECT_EQ(layer->getStartPos(), Vec2::ZERO);
    EXPECT_EQ(layer->getContentSize(), nimbus::Size(200, 640));

    StageLayer* empty = build(6);
    EXPECT_EQ(empty->getStageScale(), 1.0f);
    EXPECT_EQ(empty->getContentSize(), nimbus::Size());
    EXPECT_EQ(empty->getPlayer(), nullptr);
}

TEST_F(StageLayerBuildTest, TheStageScaleReachesMapsPlayerDummyGoalAndOffsets) {
    showVisibleHeight(240);
    writeMap(2, 0, TestMapFile(8, 8).marker("player", 100, 60));
    writeMap(2, 1, TestMapFile(8, 8).marker("goal", 200, 100));
    StageLayer* layer = build(2);
    const float sc = 0.75f;
    EXPECT_EQ(layer->getStageScale(), sc);
    EXPECT_EQ(layer->getTiledMap(1)->getScale(), sc);
    EXPECT_EQ(layer->getStartPos(), Vec2(320 * sc - 1, 0));

    GamePlayer* player = layer->getPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getScale(), sc);
    EXPECT_EQ(player->getPosition(), Vec2(120, 120) * sc);
    EXPECT_EQ(player->getLocalZOrder(), 4);
    EXPECT_FALSE(player->isVisible());
    // On a screen wider than 2:3 the player stands 35 % into it.
    EXPECT_FLOAT_EQ(layer->getPositionX(), 320 * 0.35f - 90);

    const auto* dummy = dynamic_cast<GamePlayer*>(layer->getChildByName("pre-player"));
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->getScale(), sc);
    EXPECT_EQ(dummy->getPosition(), player->getPosition() - Vec2(200 * sc, 0));
    EXPECT_TRUE(layer->isDummyPlayerFlying());

    nimbus::Sprite* god = layer->getGod();
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->getScale(), sc);
    EXPECT_EQ(god->getLocalZOrder(), 3);
    const Vec2 goal = Vec2(200, 140) * sc + layer->getStartPos();
    EXPECT_EQ(god->getPosition(), goal);
    EXPECT_EQ(layer->getGoalPos(), goal);
    EXPECT_FLOAT_EQ(layer->getDistance(), 150);
    // It bobs 25 scaled points in a second and comes back the next.
    frames(61);
    EXPECT_NEAR(god->getPositionY(), goal.y + 25 * sc, 0.01f);
    frames(60);
    EXPECT_NEAR(god->getPositionY(), goal.y, 0.01f);
    ASSERT_EQ(god->getChildrenCount(), 1u);
    const nimbus::Node* back = god->getChildren().front();
    EXPECT_EQ(back->getLocalZOrder(), -1);
    EXPECT_EQ(back->getPosition(), Vec2(57.5f, 75));
    EXPECT_NEAR(back->getRotation(), 40, 0.01f);
}

TEST_F(StageLayerBuildTest, OnlyTheFirstRealGoalAndStartMarkersCount) {
    showVisibleHeight(320);
    // Map 0's goal marker has its corner on (0, 0): no marker at all.
    writeMap(4, 0, TestMapFile(8, 8).marker("goal", 0, -40));
    writeMap(4, 1, TestMapFile(8, 8).marker("goal", 40, 40).marker("player", 100, 100));
    writeMap(4, 2, TestMapFile(8, 8).marker("goal", 80, 80).marker("player", 200, 200));
    StageLayer* layer = build(4);
    EXPECT_EQ(countNamed(layer, "god"), 1);
    EXPECT_EQ(layer->getGoalPos(), Vec2(319 + 40, 80));
    EXPECT_EQ(countNamed(layer, "player"), 1);
    EXPECT_EQ(countNamed(layer, "pre-player"), 1);
    EXPECT_EQ(layer->getPlayer()->getPosition(), Vec2(319 + 120, 160));
}

TEST_F(StageLayerBuildTest, BestScoreLineStandsAtItsShareOfTheWay) {
    showVisibleHeight(320);
    // The start is at x = 100, the goal at x = 300.
    writeMap(3, 0, TestMapFile(1, 1, 101, 320));
    writeMap(3, 1, TestMapFile(1, 1, 101, 320).marker("goal", 200, 0));
    struct Case {
        std::int64_t best;
        bool shown;
        float x;
    };
    const Case cases[] = {{0, false, 0},
                          {10000, false, 0},
                          {5000, true, 200},
                          {9999, true, 299.98f},
                          {1, true, 100.02f}};
    for (const Case& c : cases) {
        PrivateUserDefault::setNormalStageBestScore(3, 1, c.best);
        StageLayer* layer = build(3);
        const auto* line = dynamic_cast<nimbus::Sprite*>(layer->getChildByName("bestScoreLine"));
        ASSERT_EQ(line != nullptr, c.shown) << c.best;
        EXPECT_EQ(countNamed(layer, ""), c.shown ? 2 : 0) << c.best;
        if (line) {
            EXPECT_NEAR(line->getPositionX(), c.x, 0.005f) << c.best;
            EXPECT_EQ(line->getPositionY(), 320 - 100);
            EXPECT_EQ(line->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_TOP);
            EXPECT_EQ(line->getOpacity(), 64);
            EXPECT_EQ(line->getLocalZOrder(), 2);
        }
        layer->removeFromParent();
    }
}

TEST_F(StageLayerBuildTest, EnemyObjectsWhoseKindCannotBeMadeAreSkipped) {
    TestMapFile map(8, 12);
    map.object("enemy", {"main_enemy_1", 100, 100, 40, 40, 2, {{"ActionType", "1"}}});
    map.object("enemy", {"main_enemy_10", 200, 100, 40, 40, 3, {}});
    writeMap(1, 0, map);
    StageLayer* layer = build(1);
    EXPECT_EQ(countNamed(layer, "enemy"), 0);
    ASSERT_NE(StageLayer::getEnemyGroup(layer->getTiledMap(0)), nullptr);
    EXPECT_EQ(StageLayer::getEnemyGroup(layer->getTiledMap(0))->getObjects().size(), 2u);
}

} // namespace
} // namespace aerilo::test
