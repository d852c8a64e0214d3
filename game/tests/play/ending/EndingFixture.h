#pragma once

#include "nimbus/core/Director.h"
#include "play/GameScene.h"
#include "screens/ClearLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace aerilo::test {

using Ranking = std::array<std::int64_t, 3>;

// A started run of one stage whose ending a test brings about by hand, with
// the shell's calls recorded.
class EndingFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RecordingShell::start());
    }

    void startRun(int stage) {
        game_ = GameScene::createWithGameMode(GameModeNormal, stage);
        director().replaceScene(game_);
        frames(2);
        touch(nimbus::TouchPhase::BEGAN, {100, 600});
        touch(nimbus::TouchPhase::ENDED, {100, 600});
        frames(10);
        RecordingShell::takeCalls();
    }

    static void storeRanking(int stage, const Ranking& ranks) {
        for (int rank = 1; rank <= 3; ++rank) {
            GameScene::setBestPoint(GameModeNormal, stage, rank, ranks[rank - 1]);
        }
    }

    static Ranking ranking(int stage) {
        return {GameScene::getBestPoint(GameModeNormal, stage, 1),
                GameScene::getBestPoint(GameModeNormal, stage, 2),
                GameScene::getBestPoint(GameModeNormal, stage, 3)};
    }

    static void markCleared(std::initializer_list<int> stages) {
        for (int stage : stages) {
            storeRanking(stage, {10000, 0, 0});
        }
    }

    void seconds(float time) { frames(static_cast<int>(time * 60.0f + 0.5f)); }

    bool resultIsRunning() const {
        const nimbus::Scene* running = nimbus::Director::getInstance().getRunningScene();
        return running && dynamic_cast<const ClearLayer*>(running->getChildByTag(1)) != nullptr;
    }

    int clearEffects() const {
        int count = 0;
        for (const nimbus::Node* child : game_->getChildren()) {
            count += child->getTag() == GameScene::TAG_CLEAR_EFFECTS ? 1 : 0;
        }
        return count;
    }

    GameScene* game_ = nullptr;
};

} // namespace aerilo::test
