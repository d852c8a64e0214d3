#include "play/stage/GamePlayer.h"

#include "nimbus/core/Director.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapeBox.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "play/GameEvents.h"
#include "tests/play/stage/StageFixture.h"

#include <gtest/gtest.h>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

constexpr float DT = 1.0f / 60.0f;

class GamePlayerTest : public StageFixture {
protected:
    // A player in the running scene, as the stage places the real one.
    GamePlayer* addPlayer(float scale = 1.0f) {
        GamePlayer* player = GamePlayer::create();
        EXPECT_NE(player, nullptr);
        player->setScale(scale);
        player->setPosition(100, 200);
        scene()->addChild(player, 4);
        player->setPlayerEventDipatcher();
        return player;
    }
    static void send(const char* name, Vec2* point) {
        nimbus::Director::getInstance().getEventDispatcher().dispatchCustomEvent(name, point);
    }
    static void touch(const char* name) {
        Vec2 point(10, 10);
        send(name, &point);
    }
    static bool shows(const GamePlayer* player, const char* frame) {
        return player->isFrameDisplayed(
            nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName(frame));
    }
};

TEST_F(GamePlayerTest, NeedsItsRestingFrame) {
    nimbus::SpriteFrameCache::getInstance().removeSpriteFrameByName(GamePlayer::REST_FRAME);
    EXPECT_EQ(GamePlayer::create(), nullptr);
}

TEST_F(GamePlayerTest, CollisionBoxIsTheMiddleOfTheFrameScaledWithThePlayer) {
    // The frame is 60 x 60 points: the box is 18 x 30, 21 in and 18 up.
    GamePlayer* player = addPlayer(0.75f);
    ASSERT_NE(player, nullptr);
    const auto* box =
        dynamic_cast<nimbus::LayerColor*>(player->getChildByName(GamePlayer::COLLISION_NAME));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 100);
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(box->getBoundingBox(), nimbus::Rect(21, 18, 18, 30));

    EXPECT_EQ(player->getCollisionRect(true), nimbus::Rect(15.75f, 13.5f, 13.5f, 22.5f));
    // The player's box: 45 x 45 about (100, 200).
    EXPECT_EQ(player->getCollisionRect(false),
              nimbus::Rect(77.5f + 15.75f, 177.5f + 13.5f, 13.5f, 22.5f));

    const auto* body = player->getComponent<nimbus::PhysicsBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isDynamic());
    ASSERT_EQ(body->getShapes().size(), 1u);
    const auto* shape = dynamic_cast<const nimbus::PhysicsShapeBox*>(body->getShapes()[0].get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getSize(), nimbus::Size(18, 30));
}

TEST_F(GamePlayerTest, RunSpeedMustBePositive) {
    GamePlayer* player = addPlayer();
    for (float speed : {0.0f, -2.0f}) {
        player->setRunSpeed(3.0f);
        player->setRunSpeed(speed);
        EXPECT_EQ(player->getRunSpeed(), 1.0f) << speed;
    }
    player->setRunSpeed(0.5f);
    EXPECT_EQ(player->getRunSpeed(), 0.5f);
}

TEST_F(GamePlayerTest, JetFromRestRisesByTheFirstFrameOfTheCurve) {
    GamePlayer* player = addPlayer(0.75f);
    player->setStatus(GamePlayer::Jet);
    touch(game_events::TOUCH_BEGAN.name);
    ASSERT_TRUE(player->isJetTouch());
    player->update(DT);
    EXPECT_FLOAT_EQ(player->getJetTime(), 25.0f / 60.0f);
    EXPECT_FLOAT_EQ(player->getJetSpeedY(), 6.25f);
    EXPECT_FLOAT_EQ(player->getPositionY(), 200.0f + 6.25f / 60.0f * 0.75f);

    // Released while rising, the fall curve grows faster: (10 + 5) x 2.5 a second.
    touch(game_events::TOUCH_ENDED.name);
    EXPECT_FALSE(player->isJetTouch());
    EXPECT_FLOAT_EQ(player->getLastJetSpeedY(), 6.25f);
    EXPECT_EQ(player->getJetTime(), 0.0f);
    player->update(DT);
    EXPECT_FLOAT_EQ(player->getJetTime(), 37.5f / 60.0f);
    EXPECT_FLOAT_EQ(player->getJetSpeedY(), 6.25f - 37.5f / 60.0f * 15.0f);

    // Held again while falling: (10 + 7.5) x 2.5 a second.
    const float falling = player->getJetSpeedY();
    touch(game_events::TOUCH_BEGAN.name);
    player->update(DT);
    EXPECT_FLOAT_EQ(player->getJetTime(), 43.75f / 60.0f);
    EXPECT_FLOAT_EQ(player->getJetSpeedY(), falling + 43.75f / 60.0f * 15.0f);
}

TEST_F(GamePlayerTest, FrameTimeIsClampedBetweenOneSixtiethAndTwentyFiveMilliseconds) {
    struct Case {
        float dt;
        float counted;
    };
    for (const Case& c : {Case{0.1f, 0.025f}, Case{0.005f, DT}, Case{0.02f, 0.02f}}) {
        GamePlayer* player = addPlayer();
        player->setStatus(GamePlayer::Jet);
        player->update(c.dt);
        EXPECT_FLOAT_EQ(player->getJetTime(), c.counted * 25.0f) << c.dt;
        player->removeFromParent();
    }
}

TEST_F(GamePlayerTest, TouchesMoveOnlyAFlyingPlayer) {
    GamePlayer* player = addPlayer();
    // Resting: a touch is remembered, nothing more.
    touch(game_events::TOUCH_BEGAN.name);
    EXPECT_TRUE(player->isTouch());
    EXPECT_FALSE(player->isJetTouch());
    touch(game_events::TOUCH_ENDED.name);
    EXPECT_FALSE(player->isTouch());

    player->setStatus(GamePlayer::Jet);
    send(game_events::TOUCH_BEGAN.name, nullptr);
    EXPECT_TRUE(player->isTouch());
    EXPECT_FALSE(player->isJetTouch());
    touch(game_events::TOUCH_BEGAN.name);
    EXPECT_TRUE(player->isJetTouch());
    EXPECT_NE(player->getActionByTag(GamePlayer::Jet), nullptr);
    send(game_events::TOUCH_ENDED.name, nullptr);
    EXPECT_FALSE(player->isTouch());
    EXPECT_TRUE(player->isJetTouch());
}

TEST_F(GamePlayerTest, StatusChangesKeepOrResetWhatTheyShould) {
    GamePlayer* player = addPlayer();
    EXPECT_EQ(player->getStatus(), GamePlayer::Stay);
    EXPECT_NE(player->getActionByTag(GamePlayer::Stay), nullptr);

    player->setStatus(GamePlayer::Jet);
    touch(game_events::TOUCH_BEGAN.name);
    player->update(DT);
    const float jetTime = player->getJetTime();
    player->setStatus(GamePlayer::Jet);
    EXPECT_EQ(player->getJetTime(), jetTime);

    player->setStatus(static_cast<GamePlayer::Status>(0x02));
    EXPECT_EQ(player->getStatus(), GamePlayer::Jet);

    player->setStatus(GamePlayer::Stay);
    EXPECT_EQ(player->getJetTime(), 0.0f);
    EXPECT_EQ(player->getJetSpeedY(), 0.0f);
    EXPECT_EQ(player->getLastJetSpeedY(), 0.0f);
    EXPECT_FALSE(player->isJetTouch());
    EXPECT_EQ(player->getActionByTag(GamePlayer::Jet), nullptr);
    // Again while resting: the rest animation starts over.
    frames(8);
    ASSERT_TRUE(shows(player, "main_player_down_slow_2.png"));
    player->setStatus(GamePlayer::Stay);
    frames(1);
    EXPECT_TRUE(shows(player, "main_player_down_slow_1.png"));
}

TEST_F(GamePlayerTest, RiseAndFallPlayOnceThenLoop) {
    GamePlayer* player = addPlayer();
    player->setStatus(GamePlayer::Jet);
    player->doJet(true);
    frames(1);
    EXPECT_TRUE(shows(player, "main_player_down_slow_2.png"));
    frames(36);
    EXPECT_TRUE(shows(player, "main_player_up_2.png") || shows(player, "main_player_up_3.png"));
    EXPECT_NE(player->getActionByTag(GamePlayer::Jet), nullptr);
    frames(60);
    EXPECT_TRUE(shows(player, "main_player_up_2.png") || shows(player, "main_player_up_3.png"));

    player->doJet(false);
    frames(1);
    EXPECT_TRUE(shows(player, "main_player_down_slow_1.png"));
    frames(90);
    EXPECT_TRUE(shows(player, "main_player_down_fast_2.png") ||
                shows(player, "main_player_down_fast_3.png"));
    EXPECT_EQ(player->getNumberOfRunningActions(), 1u);
}

TEST_F(GamePlayerTest, DeathJumpsHoversAndFallsWhileTheCloudBreaks) {
    GamePlayer* player = addPlayer();
    player->setStatus(GamePlayer::Jet);
    player->setStatus(GamePlayer::Die);
    EXPECT_EQ(player->getJumpAccel(), 100.0f);
    EXPECT_EQ(player->getJumpTopAirWalkRestTIme(), 0.5f);
    EXPECT_NE(player->getActionByTag(GamePlayer::Die), nullptr);

    player->update(DT);
    EXPECT_FLOAT_EQ(player->getPositionY(), 200.0f + 400.0f / 60.0f);
    EXPECT_FLOAT_EQ(player->getJumpAccel(), 100.0f - 400.0f / 60.0f);

    // At the top it hovers for half a second, then falls no faster than -150.
    int hovering = 0;
    for (int i = 0; i < 200; ++i) {
        const float accel = player->getJumpAccel();
        player->update(DT);
        hovering += accel >= 0.0f && player->getJumpAccel() == accel ? 1 : 0;
    }
    EXPECT_NEAR(hovering, 30, 1);
    EXPECT_LE(player->getJumpTopAirWalkRestTIme(), 0.0f);
    EXPECT_EQ(player->getJumpAccel(), -150.0f);

    // Dying again changes nothing.
    player->setStatus(GamePlayer::Die);
    EXPECT_EQ(player->getJumpAccel(), -150.0f);
}

TEST_F(GamePlayerTest, TheCloudStaysBehindBreaksWithTwoSoundsAndGoes) {
    GamePlayer* player = addPlayer(0.75f);
    const std::size_t before = scene()->getChildrenCount();
    player->setStatus(GamePlayer::Die);
    ASSERT_EQ(scene()->getChildrenCount(), before + 1);
    const nimbus::Node* cloud = scene()->getChildren().back();
    EXPECT_EQ(cloud->getPosition(), Vec2(100, 200));
    EXPECT_EQ(cloud->getScale(), 0.75f);
    EXPECT_EQ(cloud->getLocalZOrder(), 4);

    frames(1);
    EXPECT_EQ(timesPlayed("SE_Break.mp3"), 1);
    frames(15);
    EXPECT_EQ(timesPlayed("SE_GameOver.mp3"), 0);
    frames(5);
    EXPECT_EQ(timesPlayed("SE_GameOver.mp3"), 1);
    EXPECT_EQ(scene()->getChildrenCount(), before + 1);
    frames(10);
    EXPECT_EQ(scene()->getChildrenCount(), before);
    EXPECT_EQ(timesPlayed("SE_Break.mp3"), 1);
    EXPECT_EQ(timesPlayed("SE_GameOver.mp3"), 1);
}

} // namespace
} // namespace aerilo::test
