#include "play/stage/BoundedPropertyReader.h"
#include "support/LogCapture.h"
#include "tests/play/stage/objects/GameObjectFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace aerilo::test {
namespace {

using nimbus::Vec2;

class GameObjectBoundsTest : public GameObjectFixture {
protected:
    // The error lines logged while `make` runs.
    static std::vector<std::string> errorsWhile(const std::function<void()>& make) {
        nimbus::test::LogCapture capture;
        make();
        return capture.errors();
    }

    // A script as a map gives it, the object named the way the loader names it.
    static nimbus::ValueMap
    mapObject(std::initializer_list<std::pair<const char*, const char*>> entries) {
        nimbus::ValueMap properties = script(entries);
        properties["type"] = nimbus::Value(std::string("main_enemy_7"));
        properties["id"] = nimbus::Value(41);
        return properties;
    }

    // `steps` list steps of one second each, 10 points up.
    static void addSteps(nimbus::ValueMap& properties, int steps) {
        for (int step = 1; step <= steps; ++step) {
            const std::string key = "ActionMove[" + std::to_string(step) + "]";
            properties[key + "Duration"] = nimbus::Value(std::string("1"));
            properties[key + "PositionY"] = nimbus::Value(std::string("10"));
        }
    }
};

TEST_F(GameObjectBoundsTest, TheMoveCountIsBoundedByTheStepsTheObjectHas) {
    struct Case {
        const char* count;
        int stepsWritten;
        std::size_t stepsTaken;
        bool logged;
    };
    const Case cases[] = {
        {"2147483647", 3, 3, true}, {"100", 3, 3, true},   {"4", 3, 3, true},
        {"-3", 2, 0, true},         {"40", 40, 32, true},  {"3", 3, 3, false},
        {"2", 3, 2, false},         {"32", 32, 32, false}, {"0", 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        nimbus::ValueMap properties =
            mapObject({{"ActionType", "16"}, {"ActionMoveCount", c.count}});
        addSteps(properties, c.stepsWritten);
        TestObject* object = nullptr;
        const std::vector<std::string> errors =
            errorsWhile([&] { object = addObject(properties); });
        EXPECT_EQ(object->getMoveByArray().size(), c.stepsTaken);
        ASSERT_EQ(errors.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(errors[0].find("ActionMoveCount"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.count), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("41"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("main_enemy_7"), std::string::npos) << errors[0];
        }
        object->removeFromParent();
    }
}

TEST_F(GameObjectBoundsTest, AHugeMoveCountRunsItsStepsRoundAndRound) {
    nimbus::ValueMap properties =
        mapObject({{"ActionType", "16"}, {"ActionMoveCount", "2147483647"}});
    properties["ActionMove[1]Duration"] = nimbus::Value(std::string("1"));
    properties["ActionMove[1]PositionX"] = nimbus::Value(std::string("30"));
    properties["ActionMove[2]Duration"] = nimbus::Value(std::string("1"));
    properties["ActionMove[2]PositionX"] = nimbus::Value(std::string("-30"));
    TestObject* object = nullptr;
    EXPECT_EQ(errorsWhile([&] { object = addObject(properties); }).size(), 1u);
    start(object);
    advance(1.0f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({130, 200}, 1e-3f)) << object->getPositionX();
    advance(1.0f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({100, 200}, 1e-3f)) << object->getPositionX();
    advance(1.5f);
    EXPECT_TRUE(object->getPosition().fuzzyEquals({115, 200}, 1e-3f)) << object->getPositionX();
}

TEST_F(GameObjectBoundsTest, NumbersOutsideWhatAStageCanPlayAreBoundedWithOneLine) {
    using Getter = std::function<float(const GameObject&)>;
    const Getter duration = [](const GameObject& o) { return o.getActionDuration(); };
    const Getter firstDelay = [](const GameObject& o) { return o.getActionFirstDelayTime(); };
    const Getter offsetX = [](const GameObject& o) { return o.getActionPosition().x; };
    const Getter offsetY = [](const GameObject& o) { return o.getActionPosition().y; };
    const Getter rotation = [](const GameObject& o) { return o.getActionRotate(); };
    const Getter spin = [](const GameObject& o) { return o.getActionRollingRotate(); };
    const Getter spinTime = [](const GameObject& o) { return o.getActionRollingDuration(); };
    const Getter circleStep = [](const GameObject& o) {
        return static_cast<float>(o.getActionRollingInc());
    };
    const Getter stepDelay = [](const GameObject& o) { return o.getMoveByArray().at(0).delayTime; };
    const Getter stepTime = [](const GameObject& o) { return o.getMoveByArray().at(0).duration; };
    const Getter stepX = [](const GameObject& o) { return o.getMoveByArray().at(0).offset.x; };

    constexpr float SECONDS = BoundedPropertyReader::MAX_SECONDS;
    constexpr float POINTS = BoundedPropertyReader::MAX_POINTS;
    constexpr float DEGREES = BoundedPropertyReader::MAX_DEGREES;
    struct Case {
        const char* type;
        const char* key;
        const char* text;
        Getter read;
        float expected; // at object scale 2
        bool logged;
    };
    const Case cases[] = {
        // The values the stages use are read as written, without a word.
        {"1", "ActionDuration", "4.5", duration, 4.5f, false},
        {"1", "ActionFirstDelayTime", "10", firstDelay, 10.0f, false},
        {"1", "ActionPositionX", "-800", offsetX, -1600.0f, false},
        {"64", "ActionRotation", "-360", rotation, -360.0f, false},
        {"4", "ActionRotation", "40", circleStep, 40.0f, false},
        {"16", "ActionMove[1]DelayTime", "0.4", stepDelay, 0.4f, false},
        {"16", "ActionMove[1]PositionX", "-120", stepX, -240.0f, false},
        // Too much: the bound.
        {"1", "ActionDuration", "1e9", duration, SECONDS, true},
        {"1", "ActionFirstDelayTime", "86400", firstDelay, SECONDS, true},
        {"1", "ActionPositionX", "1e30", offsetX, POINTS * 2.0f, true},
        {"8", "ActionPositionY", "-99999", offsetY, -POINTS * 2.0f, true},
        {"64", "ActionRotation", "1e12", rotation, DEGREES, true},
        {"2", "ActionRollingRotation", "-4000", spin, -DEGREES, true},
        {"4", "ActionRotation", "100000", circleStep, 360.0f, true},
        {"4", "ActionRotation", "-2147483648", circleStep, -360.0f, true},
        {"16", "ActionMove[1]Duration", "5000", stepTime, SECONDS, true},
        {"16", "ActionMove[1]PositionX", "-1e7", stepX, -POINTS * 2.0f, true},
        // A wait below nothing: none.
        {"1", "ActionFirstDelayTime", "-1", firstDelay, 0.0f, true},
        {"16", "ActionMove[1]DelayTime", "-5", stepDelay, 0.0f, true},
        {"16", "ActionMove[1]Duration", "-0.5", stepTime, 0.0f, true},
        // No number at all: refused for 0.
        {"1", "ActionDuration", "nan", duration, 0.0f, true},
        {"1", "ActionDuration", "inf", duration, 0.0f, true},
        {"1", "ActionPositionY", "-inf", offsetY, 0.0f, true},
        {"1", "ActionPositionX", "1e39", offsetX, 0.0f, true},
        {"32", "ActionRotation", "NaN", rotation, 0.0f, true},
        {"1", "ActionRollingDuration", "infinity", spinTime, 0.0f, true},
        {"16", "ActionMove[1]DelayTime", "nan", stepDelay, 0.0f, true},
        {"16", "ActionMove[1]PositionX", "inf", stepX, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.key + "=" + c.text);
        nimbus::ValueMap properties = mapObject({{"ActionType", c.type}});
        if (std::string(c.type) == "16") {
            properties["ActionMoveCount"] = nimbus::Value(std::string("1"));
            properties["ActionMove[1]PositionY"] = nimbus::Value(std::string("1"));
        }
        properties[c.key] = nimbus::Value(std::string(c.text));
        TestObject* object = nullptr;
        const std::vector<std::string> errors = errorsWhile([&] {
            object = addObject(properties, {100, 200}, 2.0f);
        });
        const float value = c.read(*object);
        EXPECT_EQ(value, c.expected);
        ASSERT_EQ(errors.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("main_enemy_7"), std::string::npos) << errors[0];
        }
        object->removeFromParent();
    }
}

TEST_F(GameObjectBoundsTest, UnknownScriptsAndWaysBackAreRefusedWithOneLine) {
    struct Case {
        const char* key;
        const char* text;
        bool logged;
    };
    const Case cases[] = {
        {"ActionType", "0", false},    {"ActionType", "12", true},
        {"ActionType", "-1", true},    {"ActionType", "2147483647", true},
        {"ActionSubType", "1", false}, {"ActionSubType", "7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        nimbus::ValueMap properties = mapObject({{"ActionType", "32"}});
        properties[c.key] = nimbus::Value(std::string(c.text));
        const std::vector<std::string> errors = errorsWhile([&] { addObject(properties); });
        ASSERT_EQ(errors.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(c.text), std::string::npos) << errors[0];
        }
    }
}

} // namespace
} // namespace aerilo::test
