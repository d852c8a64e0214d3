#pragma once

#include "nimbus/core/Director.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "tests/play/stage/StageEventLog.h"
#include "tests/play/stage/StageFixture.h"

#include <memory>

namespace aerilo::test {

// A stage layer in the running scene, as the game layer adds it, with the
// stage's events recorded. The usual stage: three maps of 20 x 12 tiles (800
// x 480 points, so the stage scale is 1), the start marker on map 0 putting
// the player at (120, 260), the goal 1000 points past the start.
class StageRunFixture : public StageFixture {
protected:
    static constexpr int STAGE = 1;

    void TearDown() override {
        log_.reset();
        StageFixture::TearDown();
    }

    static TestMapFile plainMap() { return TestMapFile(20, 12); }

    void writeUsualStage(TestMapFile first = plainMap(), TestMapFile second = plainMap(),
                         TestMapFile third = plainMap()) {
        writeMap(STAGE, 0, first.marker("player", 100, 200));
        writeMap(STAGE, 1, second);
        writeMap(STAGE, 2, third.marker("goal", 201, 100));
    }

    StageLayer* build() {
        StageLayer* layer = StageLayer::create(STAGE);
        EXPECT_NE(layer, nullptr);
        layer->setAnchorPoint(nimbus::Vec2::ANCHOR_BOTTOM_LEFT);
        scene()->addChild(layer, 3, 3);
        log_ = std::make_unique<StageEventLog>();
        return layer;
    }

    static void send(const char* name, nimbus::Vec2* point = nullptr) {
        nimbus::Director::getInstance().getEventDispatcher().dispatchCustomEvent(name, point);
    }

    // Runs frames until the real player has taken over and flies.
    void untilFlying(const StageLayer* layer) {
        for (int i = 0; i < 600 && layer->getPlayer()->getStatus() != GamePlayer::Jet; ++i) {
            frames(1);
        }
        ASSERT_EQ(layer->getPlayer()->getStatus(), GamePlayer::Jet);
    }

    StageEventLog& log() { return *log_; }

private:
    std::unique_ptr<StageEventLog> log_;
};

} // namespace aerilo::test
