/*
 * Runs object scripts in frames of 1/60 s and checks the position, the rotation and the number of
 * actions still running. A test usually calls start, which begins the script and spends one frame
 * so that the actions stand at time zero; advance then moves the clock by whole frames. Where a
 * delay or a round without length is measured, doAction is called directly. The stage layer and
 * its holder shape the outcome too: their position, scale and height affect when a sound plays,
 * how long a delay lasts and where a looping object wraps.
 */
#include "nimbus/base/RefPtr.h"
#include "tests/play/stage/objects/GameObjectFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

class GameObjectScriptTest : public GameObjectFixture {
protected:
    struct Sample {
        float time; // seconds into the script
        float value;
    };
    // Steps to each sample's time in turn and checks what `read` gives there.
    template <typename Read>
    void expectSamples(const std::vector<Sample>& samples, Read read, float tolerance = 0.5f) {
        // The clock starts at 0, so this has to be called straight after start. Sample times must
        // rise, because each step advances by the difference from the one before.
        float now = 0.0f;
        for (const Sample& sample : samples) {
            advance(sample.time - now);
            now = sample.time;
            // At 50 points a second one frame is about 0.83 points, so a tolerance of 0.5 still
            // catches a move that is one frame late.
            EXPECT_NEAR(read(), sample.value, tolerance) << "at " << sample.time << " s";
        }
    }
};

TEST_F(GameObjectScriptTest, ValuesOutsideTheFlagsNeverMove) {
    for (const char* type : {"3", "12", "128"}) {
        SCOPED_TRACE(type);
        // Offset, duration, rotation and spin are all filled in, so reading 3 as the flags 1 and 2
        // would show as movement. Zero running actions means that the spin is held back as well.
        TestObject* object = addObject(script({{"ActionType", type},
                                               {"ActionDuration", "1"},
                                               {"ActionPositionX", "50"},
                                               {"ActionRotation", "90"},
                                               {"ActionRollingDuration", "1"},
                                               {"ActionRollingRotation", "90"}}));
        start(object);
        advance(2.0f);
        EXPECT_EQ(object->getPosition(), Vec2(100, 200));
        EXPECT_EQ(object->getRotation(), 0.0f);
        EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(GameObjectScriptTest, MoveByRepeatRunsItsCycleOfWaitsAndMoves) {
    // 1 s still, 2 s up, 0.5 s still, 2 s down: 5.5 s a round.
    TestObject* object = addObject(script({{"ActionType", "1"},
                                           {"ActionPositionY", "100"},
                                           {"ActionDuration", "2"},
                                           {"ActionDelayTime", "1"},
                                           {"ActionWait2DelayTime", "0.5"},
                                           {"ActionEndDelayTime", "0"}}));
    start(object);
    // After 5.5 s the second round is under way: 7.5 is 2 s into it, halfway up, and 10 is 4.5 s
    // into it, halfway down again.
    expectSamples({{0.5f, 200},
                   {1.0f, 200},
                   {2.0f, 250},
                   {3.0f, 300},
                   {3.4f, 300},
                   {4.5f, 250},
                   {5.5f, 200},
                   {6.4f, 200},
                   {7.5f, 250},
                   {8.5f, 300},
                   {10.0f, 250}},
                  [&] { return object->getPositionY(); });
    EXPECT_EQ(object->getPositionX(), 100.0f);
}

TEST_F(GameObjectScriptTest, MoveByOnceStaysAtItsEndAndSoundsOnceNearTheScreen) {
    // The stage layer is scrolled 200 points left: the object starts 490
    // points into the world (its left edge) and the sound waits for 384, the
    // right edge plus a fifth of the 320-point width, 0.53 s into the move.
    stage()->setPositionX(-200.0f);
    TestObject* object = addObject(
        script({{"ActionType", "2"}, {"ActionPositionX", "-400"}, {"ActionDuration", "2"}}),
        {700, 200});
    start(object);
    // The move covers 200 points a second, so the left edge is at 490 - 90 = 400 here, short of
    // the 384 mark. At 0.65 s it is at 490 - 130 = 360 and the sound has played.
    advance(0.45f);
    EXPECT_FALSE(object->getFlagSound());
    EXPECT_EQ(timesPlayed("SE_Missile.mp3"), 0);
    advance(0.2f);
    EXPECT_TRUE(object->getFlagSound());
    EXPECT_EQ(timesPlayed("SE_Missile.mp3"), 1);

    advance(2.0f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({300, 200}, 1e-3f));
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
    // Out of the distance and back again.
    stage()->setPositionX(400.0f);
    // The layer at 400 puts the left edge at 690 in the world, beyond the mark, and the return to
    // -200 brings it to 90. Coming near a second time must neither replay the sound nor restart
    // the move.
    advance(0.2f);
    stage()->setPositionX(-200.0f);
    advance(0.2f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({300, 200}, 1e-3f));
    EXPECT_EQ(timesPlayed("SE_Missile.mp3"), 1);
}

TEST_F(GameObjectScriptTest, RotateByRepeatSwingsOrTurnsAndReturns) {
    struct Case {
        const char* subType;
        const char* wait2;
        std::vector<Sample> angles;
    };
    // With a rotation of 60 and a duration of 2, the pendulum goes 30 degrees in 0.5 s, so 15 at
    // 0.25 s. The other kind needs 2 s for 60 degrees, so 30 at 1 s. The last sample of each list
    // belongs to the second round.
    const Case cases[] = {
        // Half-swings of a quarter of the duration: 0.5 s each, to +R/2 and -R/2.
        {"0", "0", {{0.25f, 15}, {0.5f, 30}, {1.0f, 0}, {1.5f, -30}, {2.0f, 0}, {2.5f, 30}}},
        // The whole rotation in the duration, the second wait, and back.
        {"1", "0.5", {{1.0f, 30}, {2.0f, 60}, {2.4f, 60}, {3.5f, 30}, {4.5f, 0}, {5.5f, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        TestObject* object = addObject(script({{"ActionType", "32"},
                                               {"ActionSubType", c.subType},
                                               {"ActionRotation", "60"},
                                               {"ActionDuration", "2"},
                                               {"ActionWait2DelayTime", c.wait2}}));
        start(object);
        expectSamples(c.angles, [&] { return object->getRotation(); });
        object->removeFromParent();
    }
}

TEST_F(GameObjectScriptTest, RollingPathStartsWhereItStandsAndKeepsToItsCircle) {
    // Straight up: the circle's lowest point is the object's place; four
    // points of 90 degrees, one second each, then a one-second end wait.
    TestObject* object = addObject(script({{"ActionType", "4"},
                                           {"ActionRotation", "90"},
                                           {"ActionPositionY", "50"},
                                           {"ActionDuration", "3"},
                                           {"ActionEndDelayTime", "1"}}));
    start(object);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({100, 200}, 1e-3f));
    struct Point {
        float time;
        Vec2 at;
    };
    // The list does not close the circle, so four points make three stretches, one second each in
    // a duration of 3. At 3.5 s the object is in the end wait at the last point, (50, 250). The
    // second round counts from 4 s, which puts 5 s one second into it at (150, 250).
    float now = 0.0f;
    for (const Point& p : {Point{1.0f, {150, 250}}, Point{2.0f, {100, 300}}, Point{3.5f, {50, 250}},
                           Point{5.0f, {150, 250}}}) {
        advance(p.time - now);
        now = p.time;
        EXPECT_TRUE(object->getPosition().fuzzyEquals(p.at, 0.5f))
            << "at " << p.time << " s: " << object->getPositionX() << ", "
            << object->getPositionY();
    }
}

TEST_F(GameObjectScriptTest, SpinRunsOnlyWithARotation) {
    for (const char* duration : {"0", "1", "5"}) {
        SCOPED_TRACE(duration);
        TestObject* object = addObject(script({{"ActionType", "1"},
                                               {"ActionPositionX", "10"},
                                               {"ActionDuration", "1"},
                                               {"ActionRollingDuration", duration},
                                               {"ActionRollingRotation", "0"}}));
        start(object);
        advance(1.0f);
        // The move alone: a spin of 0 degrees gets no action, whatever its duration. This type
        // repeats without end, so it is still running when 1 s has passed.
        EXPECT_EQ(object->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(object->getRotation(), 0.0f);
        object->removeFromParent();
    }
    TestObject* spinning = addObject(script({{"ActionType", "8"},
                                             {"ActionPositionY", "10"},
                                             {"ActionDuration", "1"},
                                             {"ActionRollingDuration", "1"},
                                             {"ActionRollingRotation", "90"}}));
    start(spinning);
    advance(0.5f);
    // The move and the spin are two separate actions on the same object.
    EXPECT_EQ(spinning->getNumberOfRunningActions(), 2u);
    EXPECT_NEAR(spinning->getRotation(), 45.0f, 0.5f);
}

TEST_F(GameObjectScriptTest, FirstDelayGrowsWithTheParentsScale) {
    stage()->setScale(2.0f);
    TestObject* object = addObject(script({{"ActionType", "64"},
                                           {"ActionRotation", "90"},
                                           {"ActionDuration", "1"},
                                           {"ActionFirstDelayTime", "1.5"}}));
    // The parent's scale of 2 stretches the 1.5 s delay to 3 s. Nothing runs at 2.9 s; at 3.25 s
    // the turn has been going for about 0.25 s, or 22.5 degrees.
    object->doAction();
    advance(2.9f);
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
    advance(0.35f);
    EXPECT_EQ(object->getNumberOfRunningActions(), 1u);
    EXPECT_GT(object->getRotation(), 0.0f);
    // 31.5 degrees is what a start at 2.9 s would have reached by now.
    EXPECT_LT(object->getRotation(), 90.0f * 0.35f);
}

TEST_F(GameObjectScriptTest, OffsetIsInMapPointsTimesTheObjectScale) {
    TestObject* object = addObject(
        script({{"ActionType", "2"}, {"ActionPositionX", "100"}, {"ActionDuration", "1"}}),
        {100, 200}, 0.75f);
    start(object);
    advance(1.5f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({175, 200}, 1e-3f));
}

TEST_F(GameObjectScriptTest, LeavingTheSceneCancelsTheDelayedStart) {
    TestObject* object = addObject(script({{"ActionType", "64"},
                                           {"ActionRotation", "90"},
                                           {"ActionDuration", "1"},
                                           {"ActionFirstDelayTime", "1"}}));
    object->doAction();
    advance(0.5f);
    // Removal drops the parent's hold on the object, and without this reference it could be freed
    // before it is added back.
    const nimbus::RefPtr<TestObject> keep(object);
    // No cleanup is asked for, so leaving the scene has to be enough on its own to cancel the
    // pending start.
    object->removeFromParentAndCleanup(false);
    advance(1.0f);
    // Back in the scene the start stays cancelled.
    stage()->addChild(object);
    advance(2.0f);
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(object->getRotation(), 0.0f);
}

TEST_F(GameObjectScriptTest, MoveByLoopWrapsOverTheHolderHeight) {
    struct Case {
        float startY;
        const char* offsetY;
        float endY; // after one move and into the end wait
    };
    // Up from 400 by 200: its bottom reaches 480 at 490 and comes back at 10.
    // Down from 50 by 200: its top reaches 0 at -10 and comes back at 470.
    for (const Case& c :
         {Case{400, "200", 600 - HOLDER_HEIGHT}, Case{50, "-200", -150 + HOLDER_HEIGHT}}) {
        SCOPED_TRACE(c.offsetY);
        TestObject* object = addObject(script({{"ActionType", "8"},
                                               {"ActionPositionY", c.offsetY},
                                               {"ActionDuration", "1"},
                                               {"ActionEndDelayTime", "1"}}),
                                       {100, c.startY});
        start(object);
        float lowest = object->getPositionY(), highest = lowest;
        // 90 frames are 1.5 s: the whole move and half of the end wait.
        for (int frame = 0; frame < 90; ++frame) {
            frames(1);
            lowest = std::min(lowest, object->getPositionY());
            highest = std::max(highest, object->getPositionY());
        }
        // A wrap shifts the object by exactly 480, so what it travels past the edge is kept: 400 +
        // 200 - 480 = 120, and 50 - 200 + 480 = 330.
        EXPECT_NEAR(object->getPositionY(), c.endY, 1e-2f);
        // -10 and 490 are the centres at which the 20-point object has just left the holder. At
        // 200 points a second a frame is about 3.3 points, so the slack of 5 allows one frame of
        // overshoot.
        EXPECT_GE(lowest, -10.0f - 5.0f);
        EXPECT_LE(highest, HOLDER_HEIGHT + 10.0f + 5.0f);
        object->removeFromParent();
    }
}

TEST_F(GameObjectScriptTest, DoActionAgainRestartsWithoutStacking) {
    TestObject* object = addObject(script({{"ActionType", "2"},
                                           {"ActionPositionX", "100"},
                                           {"ActionDuration", "1"},
                                           {"ActionRollingDuration", "1"},
                                           {"ActionRollingRotation", "90"}}));
    start(object);
    advance(0.5f);
    EXPECT_NEAR(object->getPositionX(), 150.0f, 1e-2f);
    start(object);
    // Again one move and one spin. Four would mean that the first pair was still running beside
    // the second.
    EXPECT_EQ(object->getNumberOfRunningActions(), 2u);
    advance(1.5f);
    // The new move runs from where the old one was stopped; the old half
    // is not added on top.
    EXPECT_NEAR(object->getPositionX(), 250.0f, 1e-2f);
    EXPECT_EQ(object->getNumberOfRunningActions(), 1u); // the spin alone
}

TEST_F(GameObjectScriptTest, TheLatestDoActionDecidesWhenTheScriptStarts) {
    TestObject* object = addObject(script({{"ActionType", "2"},
                                           {"ActionPositionX", "100"},
                                           {"ActionDuration", "1"},
                                           {"ActionFirstDelayTime", "1"}}));
    object->doAction();
    advance(0.5f);
    // The first start is due 0.5 s from here, in the middle of the new move. If it still fired,
    // the move would begin afresh at about 150 and end near 250 instead of 200.
    object->setActionFirstDelayTime(0.0f);
    start(object);
    advance(1.0f);
    // The earlier, still pending start does not run the move a second time.
    advance(1.0f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({200, 200}, 1e-3f));
    EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
}

TEST_F(GameObjectScriptTest, RoundsWithoutLengthRunOnceAFrame) {
    // Every step at once: the whole list each frame, and the frame ends.
    TestObject* list = addObject(script({{"ActionType", "16"},
                                         {"ActionMoveCount", "2"},
                                         {"ActionMove[1]PositionX", "10"},
                                         {"ActionMove[2]PositionY", "5"}}));
    // Up and straight down again in no time.
    TestObject* repeat =
        addObject(script({{"ActionType", "1"}, {"ActionPositionY", "100"}}), {50, 50});
    // Called directly, as the frame inside start would add an eleventh round. Ten frames give the
    // list 10 x (10, 5), from (100, 200) to (200, 250); the other object ends each round where it
    // began.
    list->doAction();
    repeat->doAction();
    frames(10);
    EXPECT_TRUE(list->getPosition().fuzzyEquals({200, 250}, 1e-3f));
    EXPECT_TRUE(repeat->getPosition().fuzzyEquals({50, 50}, 1e-3f));
    EXPECT_EQ(list->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(repeat->getNumberOfRunningActions(), 1u);
}

TEST_F(GameObjectScriptTest, CircleWithoutStepAndListWithoutMovesStayStill) {
    // In turn: no step for the circle, a step of 0, a list with a move but no count, and a
    // negative count. Each leaves no path to follow.
    const nimbus::ValueMap scripts[] = {
        script({{"ActionType", "4"}, {"ActionPositionY", "50"}, {"ActionDuration", "1"}}),
        script({{"ActionType", "4"}, {"ActionRotation", "0"}, {"ActionPositionY", "50"}}),
        script({{"ActionType", "16"}, {"ActionMove[1]PositionX", "10"}}),
        script({{"ActionType", "16"}, {"ActionMoveCount", "-3"}}),
    };
    // Each map is copied, since two more keys go into it. They ask for a spin that would run
    // beside a working script, and here it has to stay still along with the path.
    for (nimbus::ValueMap properties : scripts) {
        properties["ActionRollingDuration"] = nimbus::Value(std::string("1"));
        properties["ActionRollingRotation"] = nimbus::Value(std::string("90"));
        TestObject* object = addObject(properties);
        start(object);
        advance(1.0f);
        EXPECT_EQ(object->getPosition(), Vec2(100, 200));
        EXPECT_EQ(object->getRotation(), 0.0f);
        EXPECT_EQ(object->getNumberOfRunningActions(), 0u);
        object->removeFromParent();
    }
}

} // namespace
} // namespace aerilo::test
