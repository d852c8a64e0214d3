/*
 * Checks how a stage object turns map properties, which arrive as text, into its script settings,
 * and the circle points computed from those settings. Each test builds a property map, passes it
 * to an object through addObject or setCustomProperty and reads the getters back. No test starts
 * an action or runs a frame, so only the parsing and the arithmetic are looked at. Several tests
 * give one object a second map, which must leave nothing of the first behind.
 */
#include "tests/play/stage/objects/GameObjectFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

class GameObjectPropertyTest : public GameObjectFixture {};

TEST_F(GameObjectPropertyTest, NonNegativeKeysReadNegativeTextAsZero) {
    using Getter = std::function<float(const GameObject&)>;
    struct Case {
        const char* key;
        Getter read;
    };
    const Case cases[] = {
        {"ActionFirstDelayTime", [](const GameObject& o) { return o.getActionFirstDelayTime(); }},
        {"ActionWait2DelayTime", [](const GameObject& o) { return o.getActionWait2DelayTime(); }},
        {"ActionEndDelayTime", [](const GameObject& o) { return o.getActionEndDelayTime(); }},
        {"ActionDuration", [](const GameObject& o) { return o.getActionDuration(); }},
        {"ActionDelayTime", [](const GameObject& o) { return o.getActionDelayTime(); }},
        {"ActionRollingDuration", [](const GameObject& o) { return o.getActionRollingDuration(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestObject* object = addObject(script({{"ActionType", "1"}, {c.key, "-2.5"}}));
        EXPECT_EQ(c.read(*object), 0.0f);
        // The same key with a positive value shows that it is read at all; otherwise the zero
        // above could just be the default of an ignored key.
        object->setCustomProperty(script({{"ActionType", "1"}, {c.key, "2.5"}}));
        EXPECT_EQ(c.read(*object), 2.5f);
    }
    // The offset and the spin's rotation keep their sign.
    TestObject* object = addObject(script({{"ActionType", "1"},
                                           {"ActionPositionX", "-2.5"},
                                           {"ActionPositionY", "-4"},
                                           {"ActionRollingRotation", "-90"}}),
                                   {100, 200}, 2.0f);
    // The offset is multiplied by the object's scale of 2, to -5 and -8, while the angle is not
    // scaled.
    EXPECT_EQ(object->getActionPosition(), Vec2(-5, -8));
    EXPECT_EQ(object->getActionRollingRotate(), -90.0f);
}

TEST_F(GameObjectPropertyTest, OnlyTheSevenFlagValuesAndTwoSubTypesAreTaken) {
    struct Case {
        const char* type;
        GameObject::ActionType expected;
    };
    // Types are single flags from 1 to 64 and cannot be combined: 3 (1 + 2) and 12 (4 + 8) give
    // None, and so does 128, one flag too far. Fractions are cut off, so 2.9 counts as 2.
    for (const Case& c :
         {Case{"0", GameObject::None}, Case{"3", GameObject::None}, Case{"12", GameObject::None},
          Case{"128", GameObject::None}, Case{"-1", GameObject::None},
          Case{"wind", GameObject::None}, Case{"16", GameObject::MoveByList},
          Case{"64", GameObject::RotateByLoop}, Case{"2.9", GameObject::MoveByOnce}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(addObject(script({{"ActionType", c.type}}))->getActionType(), c.expected);
    }
    struct SubCase {
        const char* subType;
        GameObject::ActionSubType_RotateByRepeat1 expected;
    };
    // An unknown sub type falls back to the pendulum, the same as 0, whereas an unknown type above
    // gives None.
    for (const SubCase& c :
         {SubCase{"0", GameObject::PendulumSwing}, SubCase{"1", GameObject::RotateAndReturn},
          SubCase{"2", GameObject::PendulumSwing}, SubCase{"-1", GameObject::PendulumSwing}}) {
        SCOPED_TRACE(c.subType);
        TestObject* object =
            addObject(script({{"ActionType", "32"}, {"ActionSubType", c.subType}}));
        EXPECT_EQ(object->getSubTypeRotateByRepeat1(), c.expected);
    }
}

TEST_F(GameObjectPropertyTest, TypeKeysAreReadOnlyForTheirTypes) {
    const nimbus::ValueMap keys = script({{"ActionRotation", "45.5"},
                                          {"ActionRollingDuration", "1"},
                                          {"ActionRollingRotation", "90"}});
    // One key feeds two fields: ActionRotation becomes a whole step of 45 for type 4, and the full
    // 45.5 for type 64. The field that the type does not use must read 0, also when the object had
    // the other type before.
    nimbus::ValueMap rolling = keys;
    rolling["ActionType"] = nimbus::Value(std::string("4"));
    TestObject* object = addObject(rolling);
    EXPECT_EQ(object->getActionRollingInc(), 45); // whole degrees for the circle
    EXPECT_EQ(object->getActionRotate(), 0.0f);
    EXPECT_EQ(object->getActionRollingRotate(), 90.0f);

    nimbus::ValueMap turning = keys;
    turning["ActionType"] = nimbus::Value(std::string("64"));
    object->setCustomProperty(turning);
    EXPECT_EQ(object->getActionRotate(), 45.5f);
    EXPECT_EQ(object->getActionRollingInc(), 0);
    // Rotating scripts do not spin.
    EXPECT_EQ(object->getActionRollingRotate(), 0.0f);
    EXPECT_EQ(object->getActionRollingDuration(), 0.0f);
    // The stored map keeps all four entries, also the ones this type does not read.
    EXPECT_EQ(object->getCustomProperty().size(), turning.size());
}

TEST_F(GameObjectPropertyTest, MoveListReadsExactlyItsCountOfSteps) {
    TestObject* object = addObject(script({{"ActionType", "16"},
                                           {"ActionMoveCount", "2"},
                                           {"ActionMove[1]DelayTime", "0.5"},
                                           {"ActionMove[1]Duration", "1"},
                                           {"ActionMove[1]PositionX", "10"},
                                           {"ActionMove[2]Duration", "2"},
                                           {"ActionMove[2]PositionY", "-20"},
                                           {"ActionMove[3]Duration", "3"},
                                           {"ActionMove[3]PositionX", "30"}}),
                                   {100, 200}, 0.5f);
    const std::vector<GameObject::MoveByArray> moves = object->getMoveByArray();
    // Steps count from 1 in the keys and from 0 in the vector. Step 3 is past the count of 2 and
    // is dropped; keys a step lacks, such as the first one's PositionY, read as 0. Offsets are
    // halved by the scale of 0.5.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].delayTime, 0.5f);
    EXPECT_EQ(moves[0].duration, 1.0f);
    EXPECT_EQ(moves[0].offset, Vec2(5, 0));
    EXPECT_EQ(moves[1].delayTime, 0.0f);
    EXPECT_EQ(moves[1].duration, 2.0f);
    EXPECT_EQ(moves[1].offset, Vec2(0, -10));
}

TEST_F(GameObjectPropertyTest, ANewScriptReplacesTheOldOne) {
    TestObject* object = addObject(script({{"ActionType", "16"},
                                           {"ActionMoveCount", "1"},
                                           {"ActionFirstDelayTime", "2"},
                                           {"ActionMove[1]Duration", "1"}}));
    // Only the type is given here, so the old list and the 2 s delay have to go back to their
    // defaults.
    object->setCustomProperty(script({{"ActionType", "2"}}));
    EXPECT_TRUE(object->getMoveByArray().empty());
    EXPECT_EQ(object->getActionFirstDelayTime(), 0.0f);
    EXPECT_EQ(object->getActionType(), GameObject::MoveByOnce);
}

// The circle around position + O, starting at the angle 0 or 360.
TEST_F(GameObjectPropertyTest, CirclePointsWalkTheStepsFromTheFirstPoint) {
    struct Case {
        const char* step;
        int firstAngle;
        int increment;
    };
    const Vec2 position(100, 200);
    const Vec2 offset(30, 40);
    // The direction from the object's place to the centre, in degrees: about 53.13 for (30, 40),
    // with a radius of 50.
    const float phase = std::atan2(offset.y, offset.x) * 57.29578f;
    for (const Case& c : {Case{"30", 0, 30}, Case{"-30", 360, -30}}) {
        SCOPED_TRACE(c.step);
        TestObject* object = addObject(script({{"ActionType", "4"},
                                               {"ActionRotation", c.step},
                                               {"ActionPositionX", "30"},
                                               {"ActionPositionY", "40"}}),
                                       position);
        const std::vector<Vec2> points = object->createRollingPointArray();
        // 360 / 30 = 12 points: the start is not repeated at the end.
        ASSERT_EQ(points.size(), 12u);
        // With the centre at (130, 240) and the angle 0 - 53.13, cosine 0.6 and sine -0.8 give
        // (130 + 30, 240 - 40) = (160, 200), which is not the object's own place.
        EXPECT_TRUE(points.front().fuzzyEquals(position + Vec2(2 * offset.x, 0), 1e-3f));
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Vec2 fromCentre = points[k] - (position + offset);
            EXPECT_NEAR(fromCentre.length(), 50.0f, 1e-3f);
            const float angle = static_cast<float>(c.firstAngle + c.increment * int(k)) - phase;
            // Comparing sines and cosines instead of angles makes whole turns irrelevant, which
            // matters as the second case counts down from 360.
            EXPECT_NEAR(std::cos(angle * 0.017453292f), fromCentre.x / 50.0f, 1e-4f) << k;
            EXPECT_NEAR(std::sin(angle * 0.017453292f), fromCentre.y / 50.0f, 1e-4f) << k;
        }
    }
}

} // namespace
} // namespace aerilo::test
