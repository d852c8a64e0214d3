#include "nimbus/core/ReplayReader.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/MenuItemSprite.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/GameScene.h"
#include "play/stage/StageLayer.h"
#include "screens/ClearLayer.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/PauseLayer.h"
#include "screens/StageSelectLayer.h"
#include "screens/TitleLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/play/stage/StageEventLog.h"
#include "tests/screens/stageselect/StageSelectFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace aerilo::test {
namespace {

// A new player's road through the screens, as a finger taps them: from the
// title into stage 1, then through the result screen's stage select into
// stages 2 and 3, each flown by its committed clear, until stages 4 and 5
// open and stage 4 can be entered.
class UnlockJourneyTest : public StageSelectFixture {
protected:
    static constexpr float STEP = 1.0f / 60.0f;

    void seconds(float time) { frames(static_cast<int>(time / STEP + 0.5f)); }

    template <typename Layer> Layer* front() const {
        nimbus::Scene* scene = nimbus::Director::getInstance().getRunningScene();
        if (!scene) {
            return nullptr;
        }
        for (nimbus::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<Layer*>(child)) {
                return layer;
            }
        }
        return dynamic_cast<Layer*>(scene);
    }

    // Taps a stage on the panel, waits the loading gauge out, taps start and
    // waits for the game scene to be in front with its fade done.
    GameScene* enter(nimbus::Node* host, int panelTag, int loadingTag, int stage) {
        auto* panel = dynamic_cast<StageSelectLayer*>(host->getChildByTag(panelTag));
        EXPECT_NE(panel, nullptr) << "the stage select for stage " << stage;
        if (!panel) {
            return nullptr;
        }
        EXPECT_TRUE(panel->getStageButton(stage)->isEnabled()) << "stage " << stage;
        tap(panel->getStageButton(stage));
        seconds(0.5f);
        auto* loading = dynamic_cast<PauseLayer*>(host->getChildByTag(loadingTag));
        EXPECT_NE(loading, nullptr) << "the loading panel for stage " << stage;
        if (!loading) {
            return nullptr;
        }
        seconds(6.0f);
        tap(loading->getStartButton());
        for (int i = 0; i < 120 && (!front<GameScene>() || director().isInTransition()); ++i) {
            frames(1);
        }
        GameScene* game = front<GameScene>();
        EXPECT_NE(game, nullptr) << "no game scene for stage " << stage;
        EXPECT_FALSE(director().isInTransition());
        return game;
    }

    // The stage's committed clear, frame 1 being the first frame the game
    // scene is in front; true when the run was cleared.
    bool fly(int stage) {
        const auto path = std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "replays" /
                          ("stage" + std::to_string(stage) + "_clear_640x960.txt");
        const nimbus::ReplayReader::Result replay = nimbus::ReplayReader::read(path.string());
        EXPECT_TRUE(replay.ok()) << replay.error;
        const StageEventLog log;
        std::size_t next = 0;
        for (std::uint64_t frame = 1;
             frame <= 60 * 60 * 3 && log.values(game_events::GAME_END.name).empty(); ++frame) {
            for (; next < replay.events.size() && replay.events[next].frame == frame; ++next) {
                touch(replay.events[next].phase, replay.events[next].framePixel);
            }
            frames(1);
        }
        // The finger comes off as the replay says, after the run too.
        for (; next < replay.events.size(); ++next) {
            touch(replay.events[next].phase, replay.events[next].framePixel);
            frames(1);
        }
        const auto ends = log.values(game_events::GAME_END.name);
        return ends.size() == 1 && ends[0].asBool();
    }

    // From a cleared run to the result screen in front.
    ClearLayer* toResult(bool unlockPopup) {
        seconds(3.0f);
        if (unlockPopup) {
            // The popup's picture fills the screen's middle; a tap closes it.
            touch(nimbus::TouchPhase::BEGAN, {320, 480});
            touch(nimbus::TouchPhase::ENDED, {320, 480});
        }
        for (int i = 0; i < 300 && (!front<ClearLayer>() || director().isInTransition()); ++i) {
            frames(1);
        }
        return front<ClearLayer>();
    }
};

TEST_F(UnlockJourneyTest, StagesOneToThreeClearedFromTheTitleOpenStageFour) {
    seconds(2.0f);
    TitleLayer* title = front<TitleLayer>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(), 3);
    const nimbus::Node* menu = title->getChildByTag(TitleLayer::TAG_MAIN_MENU);
    ASSERT_NE(menu, nullptr);
    const nimbus::Node* start = menu->getChildByTag(TitleLayer::TAG_START);
    tap(start);
    seconds(1.0f);

    GameScene* game = enter(title, TitleLayer::TAG_STAGE_SELECT, TitleLayer::TAG_LOADING, 1);
    ASSERT_NE(game, nullptr);
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_TRUE(fly(stage)) << "stage " << stage << " was not cleared";
        ClearLayer* result = toResult(stage == 3);
        ASSERT_NE(result, nullptr) << "no result screen after stage " << stage;
        EXPECT_EQ(result->getStageNumber(), stage);
        seconds(2.0f);
        tap(result->getStageSelectButton());
        seconds(1.0f);

        game = enter(result, ClearLayer::TAG_STAGE_SELECT, ClearLayer::TAG_LOADING,
                     stage < 3 ? stage + 1 : 4);
        ASSERT_NE(game, nullptr);
    }
    EXPECT_EQ(PrivateUserDefault::getUnlockedStage(), 5);
    EXPECT_EQ(game->getGameLayer()->getStageLayer()->getStageNumber(), 4);
}

} // namespace
} // namespace aerilo::test
