#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/base/Value.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/Scene.h"
#include "play/GameEvents.h"
#include "play/stage/BackGroundLayer.h"
#include "tests/support/GameFixture.h"

#include <map>

namespace aerilo::test {

// A background layer of one stage alone in a running scene, with the game's
// real atlases loaded by its launch.
class BackGroundFixture : public GameFixture {
protected:
    void TearDown() override {
        layer_.reset();
        GameFixture::TearDown();
    }

    BackGroundLayer* show(int stage, float scale = 1.0f) {
        nimbus::Scene* scene = nimbus::Scene::create();
        layer_ = BackGroundLayer::create(stage, scale);
        if (!scene || !layer_) {
            return nullptr;
        }
        scene->addChild(layer_.get(), 2, 2);
        director().replaceScene(scene);
        frames(1);
        return layer_.get();
    }

    nimbus::Node* base() const { return layer_->getBaseNode(); }
    nimbus::Node* at(int tag) const { return layer_->getChildFromBase(tag); }

    // The x of every sprite of the base node, by tag.
    std::map<int, float> xs() const {
        std::map<int, float> result;
        for (nimbus::Node* child : base()->getChildren()) {
            result[child->getTag()] = child->getPositionX();
        }
        return result;
    }

    void scroll(float distance) {
        nimbus::Value value(distance);
        director().getEventDispatcher().dispatchCustomEvent(game_events::SCROLL_BACK_OBJECTS.name,
                                                            &value);
    }

    nimbus::RefPtr<BackGroundLayer> layer_;
};

} // namespace aerilo::test
