#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/scene/Node.h"
#include "play/stage/GameObject.h"
#include "tests/play/stage/StageFixture.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

namespace aerilo::test {

// A map object as the stage makes one: `init` with the stage scale, then its
// properties.
class TestObject : public GameObject {
public:
    static TestObject* create(float scale) {
        auto* object = new TestObject();
        return nimbus::autoreleaseIfInitialized(object, object->init(scale));
    }
};

// The running scene holds a 320 x 480 "game layer", which holds a "stage
// layer", which holds the objects: the same family the game gives them.
class GameObjectFixture : public StageFixture {
protected:
    static constexpr float DT = 1.0f / 60.0f;
    static constexpr float HOLDER_HEIGHT = 480.0f;

    void SetUp() override {
        StageFixture::SetUp();
        std::ofstream(stageFolder().parent_path() / "sounds" / "SE_Missile.mp3");
        holder_ = nimbus::Node::create();
        holder_->setContentSize({320.0f, HOLDER_HEIGHT});
        scene()->addChild(holder_);
        stage_ = nimbus::Node::create();
        holder_->addChild(stage_);
    }

    // Property values as the map loader gives them: text.
    static nimbus::ValueMap
    script(std::initializer_list<std::pair<const char*, const char*>> entries) {
        nimbus::ValueMap properties;
        for (const auto& [key, value] : entries) {
            properties[key] = nimbus::Value(std::string(value));
        }
        return properties;
    }

    // A 20 x 20 object centred on `position` in the stage layer.
    TestObject* addObject(const nimbus::ValueMap& properties, nimbus::Vec2 position = {100, 200},
                          float scale = 1.0f) {
        TestObject* object = TestObject::create(scale);
        EXPECT_NE(object, nullptr);
        object->setContentSize({20.0f, 20.0f});
        object->setPosition(position);
        object->setCustomProperty(properties);
        stage_->addChild(object);
        return object;
    }

    // Starts the script and runs the frame that begins its actions, so that
    // `advance(t)` ends exactly t seconds into the script.
    void start(GameObject* object) {
        object->doAction();
        frames(1);
    }

    void advance(float seconds) { frames(static_cast<int>(std::lround(seconds / DT))); }

    nimbus::Node* stage() const { return stage_; }

private:
    nimbus::Node* holder_ = nullptr;
    nimbus::Node* stage_ = nullptr;
};

} // namespace aerilo::test
