#include "screens/ClearLayer.h"
#include "screens/MenuItemSpriteFrame.h"
#include "tests/screens/stageselect/StageSelectFixture.h"

#include <gtest/gtest.h>

namespace aerilo {
namespace {

using test::RecordingShell;

class ClearLayerStageSelectTest : public test::StageSelectFixture {
protected:
    ClearLayer* showResult() {
        nimbus::Scene* scene = ClearLayer::sceneWithResult(1, 2500, false);
        EXPECT_NE(scene, nullptr);
        director().replaceScene(scene);
        frames(1);
        RecordingShell::takeCalls();
        return dynamic_cast<ClearLayer*>(scene->getChildByTag(1));
    }

    StageSelectLayer* panelOf(const ClearLayer* result) {
        return dynamic_cast<StageSelectLayer*>(result->getChildByTag(ClearLayer::TAG_STAGE_SELECT));
    }
};

TEST_F(ClearLayerStageSelectTest, TheStageSelectButtonOpensThePanelOverTheResult) {
    ClearLayer* result = showResult();
    ASSERT_NE(result, nullptr);
    const long sounds = buttonSounds();
    tap(result->getStageSelectButton());
    frames(1);
    StageSelectLayer* panel = panelOf(result);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), ClearLayer::TAG_STAGE_SELECT);
    EXPECT_EQ(panel->getDelegate(), result);
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "onSceneEnter(5)"));

    // The panel holds every touch: the retry button beneath starts no run.
    const nimbus::Scene* scene = director().getRunningScene();
    tap(result->getButton(ClearLayer::TAG_RETRY_BUTTON));
    frames(60);
    EXPECT_EQ(director().getRunningScene(), scene);
}

TEST_F(ClearLayerStageSelectTest, APickedStageLoadsAndBackReportsTheResultAgain) {
    ClearLayer* result = showResult();
    ASSERT_NE(result, nullptr);
    tap(result->getStageSelectButton());
    frames(1);
    StageSelectLayer* panel = panelOf(result);
    ASSERT_NE(panel, nullptr);
    RecordingShell::takeCalls();

    tap(panel->getStageButton(3));
    frames(1);
    std::string calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "reportFlurryWithEvent(\"T_GAME_START\")")) << calls;
    EXPECT_TRUE(has(calls, "onSceneEnter(4)")) << calls;
    EXPECT_NE(result->getChildByTag(ClearLayer::TAG_LOADING), nullptr);
    EXPECT_EQ(panelOf(result), panel) << "the loading screen covers the panel";

    // A fresh panel, closed: the result screen is in front again.
    result->removeChildByTag(ClearLayer::TAG_LOADING);
    result->removeChildByTag(ClearLayer::TAG_STAGE_SELECT);
    tap(result->getStageSelectButton());
    frames(1);
    panel = panelOf(result);
    ASSERT_NE(panel, nullptr);
    RecordingShell::takeCalls();
    tap(panel->getBackButton());
    frames(1);
    calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "onSceneEnter(2)")) << calls;
    EXPECT_EQ(panelOf(result), nullptr);
}

} // namespace
} // namespace aerilo
