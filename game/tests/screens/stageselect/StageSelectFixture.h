#pragma once

#include "nimbus/core/View.h"
#include "nimbus/scene/Scene.h"
#include "screens/StageSelectLayer.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <string>

namespace aerilo::test {

// The game launched headless with the stage select laid over a bare scene,
// tapped as a finger would through the frame's pixels.
class StageSelectFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RecordingShell::start());
        RecordingShell::takeCalls();
    }

    // A fresh scene holding a fresh panel for `delegate`.
    StageSelectLayer* open(StageSelectLayerDelegate* delegate) {
        nimbus::Scene* scene = nimbus::Scene::create();
        director().replaceScene(scene);
        frames(1);
        StageSelectLayer* panel = StageSelectLayer::create(delegate);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            scene->addChild(panel, 16, 16);
        }
        frames(1);
        return panel;
    }

    // The frame pixel over the middle of `node`.
    nimbus::Vec2 pixelOf(const nimbus::Node* node) {
        const nimbus::Rect box = node->getBoundingBox();
        const nimbus::Vec2 world =
            node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        const nimbus::View& view = *director().getView();
        return {world.x * view.getScale(), view.getFrameSize().height - world.y * view.getScale()};
    }

    void tap(const nimbus::Node* node) {
        const nimbus::Vec2 pixel = pixelOf(node);
        touch(nimbus::TouchPhase::BEGAN, pixel);
        touch(nimbus::TouchPhase::ENDED, pixel);
    }

    long buttonSounds() {
        const auto& effects = audio().effects();
        return std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
            return effect.path.ends_with("SE_Button.mp3");
        });
    }

    static bool has(const std::string& calls, const std::string& call) {
        return calls.find(call) != std::string::npos;
    }
};

} // namespace aerilo::test
