#include "nimbus/base/RefPtr.h"
#include "nimbus/scene/SpriteFrame.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "nimbus/scene/Texture2D.h"
#include "play/GameEvents.h"
#include "play/stage/BoundedPropertyReader.h"
#include "play/stage/GameEnemy.h"
#include "support/LogCapture.h"
#include "tests/play/stage/StageRunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo::test {
namespace {

// The usual stage with one enemy on its first map, its picture a one-pixel
// stand-in of the enemy's frame name.
class StageEnemyBoundsTest : public StageRunFixture {
protected:
    static constexpr const char* ENEMY_TYPE = "main_enemy_1";

    void SetUp() override {
        StageRunFixture::SetUp();
        texture_ = nimbus::Texture2D::createWithPixels(1, 1, {255, 255, 255, 255});
        nimbus::SpriteFrame* frame = nimbus::SpriteFrame::createWithTexture(
            texture_.get(), {0, 0, 1, 1}, false, nimbus::Vec2::ZERO, {40, 40});
        nimbus::SpriteFrameCache::getInstance().addSpriteFrame(frame, "main_enemy_1.png");
    }

    void TearDown() override {
        nimbus::SpriteFrameCache::getInstance().removeSpriteFrames();
        texture_.reset();
        StageRunFixture::TearDown();
    }

    // The name the stage gives its map `index`, as the log lines name it.
    static std::string mapFileName(int index) {
        return "stage" + std::to_string(STAGE) + "_" + std::to_string(index) + ".tmx";
    }

    static GameEnemy* findEnemy(const StageLayer* layer) {
        for (nimbus::Node* child : layer->getChildren()) {
            if (auto* enemy = dynamic_cast<GameEnemy*>(child)) {
                return enemy;
            }
        }
        return nullptr;
    }

private:
    nimbus::RefPtr<nimbus::Texture2D> texture_;
};

TEST_F(StageEnemyBoundsTest, AMoveListWithAHugeCountRunsItsStepsAndTheRunGoesOn) {
    TestMapFile first = plainMap();
    first.object("enemy", {ENEMY_TYPE,
                           400,
                           240,
                           40,
                           40,
                           1,
                           {{"ActionType", "16"},
                            {"ActionMoveCount", "2147483647"},
                            {"ActionMove[1]Duration", "1"},
                            {"ActionMove[1]PositionY", "40"},
                            {"ActionMove[2]Duration", "1"},
                            {"ActionMove[2]PositionY", "-40"}}});
    writeUsualStage(first);
    nimbus::test::LogCapture capture;
    StageLayer* layer = build();
    GameEnemy* enemy = findEnemy(layer);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getMoveByArray().size(), 2u);
    const std::vector<std::string> errors = capture.errors();
    for (const std::string& text : errors) {
        EXPECT_NE(text.find("ActionMoveCount"), std::string::npos) << text;
        EXPECT_EQ(text.find(mapFileName(0) + ": "), 0u) << text;
        EXPECT_NE(text.find(ENEMY_TYPE), std::string::npos) << text;
    }
    EXPECT_EQ(errors.size(), 1u) << capture.joined();

    send(game_events::GAME_START.name);
    // Held here: the stage lets the enemy go once it has scrolled away.
    const nimbus::RefPtr<GameEnemy> held(enemy);
    const float restY = enemy->getPositionY();
    float lowest = restY;
    float highest = restY;
    const float layerX = layer->getPositionX();
    int watched = 0;
    for (int frame = 0; frame < 240; ++frame) {
        frames(1);
        if (enemy->getParent() == nullptr) {
            continue;
        }
        ++watched;
        lowest = std::min(lowest, enemy->getPositionY());
        highest = std::max(highest, enemy->getPositionY());
    }
    ASSERT_GE(watched, 150); // more than a whole round up and back
    // Up 40 and back, round after round, while the stage scrolls on.
    EXPECT_NEAR(highest - restY, 40.0f, 1e-3f);
    EXPECT_NEAR(lowest, restY, 1e-3f);
    EXPECT_LT(layer->getPositionX(), layerX - 100.0f);
    EXPECT_EQ(layer->getPlayer()->getStatus(), GamePlayer::Jet);
}

TEST_F(StageEnemyBoundsTest, AnEnemysTurnAnchorAndBoxAreKeptToWhatAStageCanPlay) {
    TestMapFile first = plainMap();
    first.object("enemy", {ENEMY_TYPE,
                           400,
                           240,
                           40,
                           40,
                           1,
                           {{"custom_rotation", "1e9"}, {"anchor_x", "nan"}, {"anchor_y", "7"}}});
    writeUsualStage(first);
    nimbus::test::LogCapture capture;
    StageLayer* layer = build();
    GameEnemy* enemy = findEnemy(layer);
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->getRotation(), BoundedPropertyReader::MAX_DEGREES);
    EXPECT_FLOAT_EQ(enemy->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(enemy->getAnchorPoint().y, BoundedPropertyReader::MAX_ANCHOR);
    std::vector<std::string> keys;
    for (const std::string& text : capture.errors()) {
        for (const char* key : {"custom_rotation", "anchor_x", "anchor_y"}) {
            if (text.find(key) != std::string::npos) {
                keys.emplace_back(key);
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"anchor_x", "anchor_y", "custom_rotation"}))
        << capture.joined();
}

TEST_F(StageEnemyBoundsTest, AnEnemyOfNoKnownKindIsLeftOutWithOneLineNamingIt) {
    TestMapFile first = plainMap();
    first.object("enemy", {"main_enemy_99", 400, 240, 40, 40, 1, {}});
    writeUsualStage(first);
    nimbus::test::LogCapture capture;
    StageLayer* layer = build();
    EXPECT_EQ(findEnemy(layer), nullptr);
    const std::vector<std::string> errors = capture.errors();
    ASSERT_EQ(errors.size(), 1u) << capture.joined();
    EXPECT_EQ(errors[0].find(mapFileName(0) + ": enemy object"), 0u) << errors[0];
    EXPECT_NE(errors[0].find("\"main_enemy_99\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no enemy kind has that name"), std::string::npos) << errors[0];
}

} // namespace
} // namespace aerilo::test
