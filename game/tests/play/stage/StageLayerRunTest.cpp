#include "nimbus/tiled/TMXTiledMap.h"
#include "play/GameEvents.h"
#include "play/stage/GameEnemy.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"
#include "support/LogCapture.h"
#include "tests/play/stage/StageRunFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

constexpr float DT = 1.0f / 60.0f;
constexpr float STEP = 140.0f / 60.0f;

using StageLayerRunTest = StageRunFixture;

TEST_F(StageLayerRunTest, TheDummyFliesThePlayerInAndHandsOver) {
    writeUsualStage();
    StageLayer* layer = build();
    GamePlayer* player = layer->getPlayer();
    ASSERT_NE(player, nullptr);
    frames(10);
    EXPECT_EQ(layer->getPositionX(), 112 - 120) << "waits for the start";

    send(game_events::GAME_START.name);
    EXPECT_EQ(layer->getScrollSpeed(), StageLayer::SCROLL_SPEED__JET);
    EXPECT_EQ(player->getRunSpeed(), 0.5f);
    EXPECT_TRUE(layer->isDummyPlayerFlying());
    // Held during the fly-in: only remembered.
    Vec2 finger(100, 100);
    send(game_events::TOUCH_BEGAN.name, &finger);

    int frame = 0;
    while (layer->getChildByName("pre-player") && frame < 400) {
        frames(1);
        ++frame;
        EXPECT_EQ(player->getStatus(), GamePlayer::Stay);
        EXPECT_FALSE(player->isVisible() && layer->getChildByName("pre-player"));
    }
    // 550 points at 300 a second, then drifting back at a third of that.
    EXPECT_NEAR(frame, 175, 2);
    EXPECT_FALSE(layer->isDummyPlayerFlying());
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(layer->getFlagStart());
    EXPECT_FALSE(player->isJetTouch());

    frames(13);
    EXPECT_EQ(player->getStatus(), GamePlayer::Jet);
    EXPECT_TRUE(player->isJetTouch()) << "the held finger lifts it at once";
}

TEST_F(StageLayerRunTest, ScrollsAtTheJetSpeedWithClampedFrameTimes) {
    writeUsualStage();
    StageLayer* layer = build();
    send(game_events::GAME_START.name);
    struct Case {
        float dt;
        float moved;
    };
    for (const Case& c : {Case{DT, STEP}, Case{0.1f, 0.025f * 140}, Case{0.005f, STEP}}) {
        log().clear();
        const float layerX = layer->getPositionX();
        const float playerX = layer->getPlayer()->getPositionX();
        frames(1, c.dt);
        EXPECT_FLOAT_EQ(layerX - layer->getPositionX(), c.moved) << c.dt;
        EXPECT_NEAR(layer->getPlayer()->getPositionX() - playerX, c.moved, 1e-4f) << c.dt;
        ASSERT_EQ(log().values(game_events::SCROLL_BACK_OBJECTS.name).size(), 1u);
        EXPECT_FLOAT_EQ(log().values(game_events::SCROLL_BACK_OBJECTS.name)[0].asFloat(), c.moved);
        ASSERT_EQ(log().layerMoves().size(), 1u);
        EXPECT_FLOAT_EQ(log().layerMoves()[0].x, -c.moved);
        EXPECT_EQ(log().layerMoves()[0].y, 0.0f);
    }
}

TEST_F(StageLayerRunTest, ScoreCountsFromTheStartToTheGoal) {
    writeUsualStage();
    StageLayer* layer = build();
    ASSERT_FLOAT_EQ(layer->getDistance(), 1000);
    const float start = layer->getStartPos().x;
    struct Case {
        float past;
        int score;
    };
    for (const Case& c : {Case{250, 2500}, Case{0, 0}, Case{-100, -1000}, Case{999.95f, 9999}}) {
        log().clear();
        layer->getPlayer()->setPositionX(start + c.past);
        layer->updateForScore(DT);
        ASSERT_EQ(log().values(game_events::SCORE_UPDATE.name).size(), 1u);
        EXPECT_EQ(log().values(game_events::SCORE_UPDATE.name)[0].asInt(), c.score) << c.past;
    }
}

TEST_F(StageLayerRunTest, PastTheGoalTheStageRushesThenStopsAndThePlayerFliesOut) {
    writeUsualStage();
    StageLayer* layer = build();
    SoundManager::getInstance().playBackgroundMusic("BGM_InGame.mp3", true);
    send(game_events::GAME_START.name);
    GamePlayer* player = layer->getPlayer();
    std::vector<int> scores;
    int moves = 0;
    for (int i = 0; i < 1200 && log().values(game_events::GAME_END.name).empty(); ++i) {
        frames(1);
    }
    ASSERT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
    EXPECT_TRUE(log().values(game_events::GAME_END.name)[0].asBool());
    EXPECT_TRUE(layer->getFlagGoal());
    EXPECT_FALSE(layer->getFlagStageScroll());
    EXPECT_EQ(player->getStatus(), GamePlayer::Stay);
    EXPECT_EQ(player->getNumberOfRunningActions(), 0u);

    for (const nimbus::Value& score : log().values(game_events::SCORE_UPDATE.name)) {
        scores.push_back(score.asInt());
    }
    EXPECT_TRUE(std::is_sorted(scores.begin(), scores.end()));
    EXPECT_LT(scores.front(), 0);
    EXPECT_EQ(std::count(scores.begin(), scores.end(), 10000), 1);
    EXPECT_EQ(scores.back(), 10000);

    // After the goal the layer moves twice as far, the background does not.
    const std::vector<StageEventLog::Entry>& entries = log().entries();
    bool goal = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == game_events::SCORE_UPDATE.name &&
            entries[i].value.asInt() == 10000) {
            goal = true;
        } else if (goal && entries[i].name == game_events::SCROLL_BACK_LAYER.name) {
            ++moves;
            EXPECT_FLOAT_EQ(entries[i].point.x, -2 * STEP);
            ASSERT_EQ(entries[i + 1].name, game_events::SCROLL_BACK_OBJECTS.name);
            EXPECT_FLOAT_EQ(entries[i + 1].value.asFloat(), STEP);
        }
    }
    EXPECT_GE(moves, 1);
    EXPECT_EQ(timesPlayed("Jingle_HighScore.mp3"), 1);
    EXPECT_EQ(timesPlayed("SE_Clear.mp3"), 1);
    EXPECT_EQ(recorder().musicState(), nimbus::RecordingAudioBackend::State::STOPPED);
    // The goal stopped near the middle; the player left on the right.
    EXPECT_NEAR(layer->convertToWorldSpace(layer->getGoalPos()).x, 110, 5);
    EXPECT_GT(layer->convertToWorldSpace(player->getBoundingBox().origin).x, 320);
    frames(30);
    EXPECT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
}

TEST_F(StageLayerRunTest, PassingTheBestScoreLinePlaysItsSoundOnce) {
    PrivateUserDefault::setNormalStageBestScore(STAGE, 1, 100);
    writeUsualStage();
    StageLayer* layer = build();
    send(game_events::GAME_START.name);
    const float line = layer->getChildByName("bestScoreLine")->getPositionX();
    ASSERT_FLOAT_EQ(line, layer->getStartPos().x + 10);
    while (layer->getPlayer()->getPositionX() < line) {
        EXPECT_EQ(timesPlayed("SE_Bestscore.mp3"), 0);
        frames(1);
    }
    frames(60);
    EXPECT_TRUE(layer->getFlagBest());
    EXPECT_EQ(timesPlayed("SE_Bestscore.mp3"), 1);
}

TEST_F(StageLayerRunTest, NextMapComesNearAndGoneChildrenAreRemoved) {
    writeUsualStage();
    StageLayer* layer = build();
    send(game_events::GAME_START.name);
    // Map 1 counts as near once its left edge is within 0.248 screens of the
    // right edge; map 0 goes once its right edge is a quarter screen off.
    const float nearEdge = 320 + (1 - 0.75176054f) * 320;
    for (int i = 0; i < 500; ++i) {
        frames(1);
        const float x = layer->getPositionX();
        EXPECT_EQ(layer->getThroughStageIndex() >= 1, x + 799 < nearEdge) << i;
        EXPECT_EQ(layer->getTiledMap(0) == nullptr, x + 800 <= -80) << i;
    }
    EXPECT_EQ(layer->getThroughStageIndex(), 1);
    EXPECT_EQ(layer->getTiledMap(0), nullptr);
    ASSERT_NE(layer->getTiledMap(1), nullptr);
}

// Stands in for an enemy kind: a box that says whether it hits.
class StandInEnemy : public GameEnemy {
public:
    static StandInEnemy* create(bool hits) {
        auto* enemy = new StandInEnemy(hits);
        return nimbus::autoreleaseIfInitialized(enemy, enemy->init(1.0f));
    }
    bool isCollision(const nimbus::Rect&) override {
        ++asked;
        return hits_;
    }
    void doAction() override { ++started; }
    int asked = 0;
    int started = 0;

private:
    explicit StandInEnemy(bool hits) : hits_(hits) {}
    bool hits_;
};

TEST_F(StageLayerRunTest, EnemiesAreAskedOnlyWhenTheirBoxesMeetThePlayer) {
    writeUsualStage();
    StageLayer* layer = build();
    GamePlayer* player = layer->getPlayer();
    auto addEnemy = [&](bool hits, Vec2 position, int tag) {
        StandInEnemy* enemy = StandInEnemy::create(hits);
        enemy->setContentSize({40, 40});
        enemy->setPosition(position);
        layer->addChild(enemy, 0, tag);
        enemy->setName("enemy");
        return enemy;
    };
    StandInEnemy* near = addEnemy(false, player->getPosition(), 0);
    StandInEnemy* far = addEnemy(true, player->getPosition() + Vec2(200, 0), 0);
    StandInEnemy* later = addEnemy(true, player->getPosition() + Vec2(400, 0), 1);

    send(game_events::GAME_START.name);
    EXPECT_EQ(near->started, 1);
    EXPECT_EQ(far->started, 1);
    EXPECT_EQ(later->started, 0) << "only the current map's enemies start";

    player->setStatus(GamePlayer::Jet);
    layer->updateForCollision(DT);
    EXPECT_EQ(near->asked, 1);
    EXPECT_EQ(far->asked, 0);
    EXPECT_TRUE(log().values(game_events::GAME_END.name).empty())
        << "boxes meet, the hit shape does not";

    far->setPosition(player->getPosition());
    layer->updateForCollision(DT);
    ASSERT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
    EXPECT_FALSE(log().values(game_events::GAME_END.name)[0].asBool());
}

TEST_F(StageLayerRunTest, ARestingPlayerIsNeverHit) {
    writeUsualStage(plainMap().tile("block", 3, 6, 1));
    StageLayer* layer = build();
    // The player's box over the deadly tile, but still resting.
    layer->getPlayer()->setPosition(140, 220);
    layer->updateForCollision(DT);
    EXPECT_TRUE(log().values(game_events::GAME_END.name).empty());
    layer->getPlayer()->setStatus(GamePlayer::Jet);
    layer->updateForCollision(DT);
    EXPECT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
}

TEST_F(StageLayerRunTest, AStageWithoutAPlayerNeverStarts) {
    writeMap(STAGE, 0, plainMap());
    writeMap(STAGE, 1, plainMap().marker("goal", 201, 100));
    StageLayer* layer = build();
    ASSERT_EQ(layer->getPlayer(), nullptr);
    EXPECT_FALSE(layer->canStartRun());
    nimbus::test::LogCapture captured;
    send(game_events::GAME_START.name);
    frames(120);
    EXPECT_TRUE(captured.hasError("has no player"));
    EXPECT_EQ(layer->getPositionX(), 0) << "no scroll";
    EXPECT_TRUE(log().values(game_events::SCORE_UPDATE.name).empty());
    EXPECT_TRUE(log().values(game_events::GAME_END.name).empty());
}

// However the player goes missing from a run, the run is never a clear.
TEST_F(StageLayerRunTest, OnlyAPlayerThatTookOverCanClear) {
    struct Case {
        const char* what;
        std::function<void(StageLayer*)> spoil;
    };
    const Case cases[] = {
        {"the stand-in gone before the hand-over",
         [](StageLayer* layer) { layer->removeChildByName("pre-player", true); }},
        {"the stand-in never reaching the player",
         [](StageLayer* layer) { layer->getChildByName("pre-player")->setPositionX(1e6f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeUsualStage();
        StageLayer* layer = build();
        c.spoil(layer);
        nimbus::test::LogCapture captured;
        send(game_events::GAME_START.name);
        for (int i = 0; i < 1200 && log().values(game_events::GAME_END.name).empty(); ++i) {
            frames(1);
        }
        ASSERT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
        EXPECT_FALSE(log().values(game_events::GAME_END.name)[0].asBool());
        EXPECT_FALSE(layer->getFlagStart());
        for (const nimbus::Value& score : log().values(game_events::SCORE_UPDATE.name)) {
            EXPECT_LT(score.asInt(), 10000);
        }
        EXPECT_TRUE(captured.hasError("before the player took over"));
        layer->removeFromParent();
    }
}

// The stand-in waits off the left edge on tall screens and must still fly in,
// in the same time on every shape.
TEST_F(StageLayerRunTest, TheStandInFliesInOnTallScreens) {
    for (const float height : {480.0f, 693.33f, 711.11f}) {
        SCOPED_TRACE(height);
        showVisibleHeight(height);
        writeUsualStage();
        StageLayer* layer = build();
        send(game_events::GAME_START.name);
        int frame = 0;
        while (layer->getChildByName("pre-player") && frame < 400) {
            frames(1);
            ++frame;
        }
        EXPECT_NEAR(frame, 175, 2);
        EXPECT_TRUE(layer->getPlayer()->isVisible());
        EXPECT_TRUE(layer->getFlagStart());
        layer->removeFromParent();
    }
}

class StageCollisionTest : public StageRunFixture {
protected:
    // Flying, its collision box's centre at `centre`: the box is 18 x 30.
    bool diesAt(StageLayer* layer, Vec2 centre) {
        log().clear();
        GamePlayer* player = layer->getPlayer();
        player->setPosition(centre - Vec2(0, 3));
        player->setStatus(GamePlayer::Jet);
        layer->updateForCollision(DT);
        return !log().values(game_events::GAME_END.name).empty();
    }
};

TEST_F(StageCollisionTest, AHorizontalBarKillsOnlyInItsBand) {
    // Tile (3, 6) of map 0 covers x 120..160 and y 200..240; its band is y 216..224.
    for (const char* layerName : {"block", "thorny_path"}) {
        writeUsualStage(plainMap().tile(layerName, 3, 6, 5));
        StageLayer* layer = build();
        struct Case {
            float bottom;
            bool dies;
        };
        for (const Case& c : {Case{224.5f, false}, Case{224, true}, Case{214, true},
                              Case{186, true}, Case{185.5f, false}}) {
            EXPECT_EQ(diesAt(layer, Vec2(140, c.bottom + 15)), c.dies)
                << layerName << " box bottom " << c.bottom;
        }
        layer->removeFromParent();
    }
}

TEST_F(StageCollisionTest, SceneryTilesAndOtherLayersNeverKill) {
    TestMapFile first = plainMap();
    for (int column = 2; column <= 4; ++column) {
        for (int row = 5; row <= 7; ++row) {
            const auto id = static_cast<std::uint32_t>(7 + (column + row) % 4);
            first.tile("block", column, row, id).tile("thorny_path", column, row, id);
            first.tile("scenery", column, row, 1);
        }
    }
    writeUsualStage(first);
    StageLayer* layer = build();
    for (float x : {100.0f, 140.0f, 180.0f}) {
        for (float y : {180.0f, 220.0f, 260.0f}) {
            EXPECT_FALSE(diesAt(layer, Vec2(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(StageCollisionTest, ACentreInAMapsTopLeftTileTestsNothingThere) {
    writeUsualStage(plainMap().tile("block", 0, 0, 1).tile("block", 1, 0, 1),
                    plainMap().tile("block", 0, 0, 1).tile("block", 1, 0, 1));
    StageLayer* layer = build();
    // Map 1 starts at x = 799.
    struct Case {
        Vec2 centre;
        bool dies;
    };
    for (const Case& c : {Case{{20, 460}, false}, Case{{60, 460}, true}, Case{{819, 460}, false},
                          Case{{859, 460}, true}}) {
        EXPECT_EQ(diesAt(layer, c.centre), c.dies) << c.centre.x << ", " << c.centre.y;
    }
}

TEST_F(StageCollisionTest, DeathShakesTheParentAndNothingFollowsTheEnd) {
    TestMapFile floor = plainMap();
    for (int column = 0; column < 20; ++column) {
        floor.tile("block", column, 11, 1);
    }
    writeUsualStage(floor, floor, floor);
    StageLayer* layer = build();
    SoundManager::getInstance().playBackgroundMusic("BGM_InGame.mp3", true);
    send(game_events::GAME_START.name);
    untilFlying(layer);
    // Nobody holds the screen: it falls onto the floor.
    for (int i = 0; i < 200 && log().values(game_events::GAME_END.name).empty(); ++i) {
        frames(1);
    }
    ASSERT_EQ(log().values(game_events::GAME_END.name).size(), 1u);
    EXPECT_FALSE(log().values(game_events::GAME_END.name)[0].asBool());
    EXPECT_EQ(layer->getPlayer()->getStatus(), GamePlayer::Die);
    EXPECT_GT(scene()->getNumberOfRunningActions(), 0u) << "the shake";
    EXPECT_EQ(recorder().musicState(), nimbus::RecordingAudioBackend::State::STOPPED);

    const float layerX = layer->getPositionX();
    const float playerY = layer->getPlayer()->getPositionY();
    frames(60);
    EXPECT_TRUE(log().afterGameEnd().empty());
    EXPECT_EQ(layer->getPositionX(), layerX);
    EXPECT_NE(layer->getPlayer()->getPositionY(), playerY) << "the death jump runs on";
    EXPECT_EQ(timesPlayed("SE_Break.mp3"), 1);
    EXPECT_EQ(timesPlayed("SE_GameOver.mp3"), 1);
}

TEST_F(StageCollisionTest, LeavingStopsTheRunAndItsListener) {
    writeUsualStage();
    StageLayer* layer = build();
    send(game_events::GAME_START.name);
    frames(5);
    layer->onExitTransitionDidStart();
    const float x = layer->getPositionX();
    frames(5);
    send(game_events::GAME_START.name);
    frames(5);
    EXPECT_EQ(layer->getPositionX(), x);
}

} // namespace
} // namespace aerilo::test
