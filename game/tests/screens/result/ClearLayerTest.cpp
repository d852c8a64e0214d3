#include "screens/ClearLayer.h"

#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/Scene.h"
#include "play/GameScene.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/TitleLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace aerilo {
namespace {

using test::RecordingShell;

class ClearLayerTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RecordingShell::start());
        RecordingShell::takeCalls();
    }

    static void storeBest(int stage, std::int64_t first, std::int64_t second) {
        GameScene::setBestPoint(GameModeNormal, stage, 1, first);
        GameScene::setBestPoint(GameModeNormal, stage, 2, second);
    }

    ClearLayer* show(int stage, long long score, bool cleared) {
        nimbus::Scene* scene = ClearLayer::sceneWithResult(stage, score, cleared);
        EXPECT_NE(scene, nullptr);
        director().replaceScene(scene);
        frames(1);
        return dynamic_cast<ClearLayer*>(scene->getChildByTag(1));
    }

    static bool has(const std::string& calls, const std::string& call) {
        return calls.find(call) != std::string::npos;
    }

    // Presses a button as a finger would: select, then activate.
    static void press(MenuItemSpriteFrame* button) {
        ASSERT_NE(button, nullptr);
        if (button->isEnabled()) {
            button->selected();
            button->unselected();
            button->activate();
        }
    }
};

TEST_F(ClearLayerTest, ShowsTheRunAndTheStoredBestInWholePercents) {
    storeBest(2, 9100, 5000);
    ClearLayer* result = show(2, 5738, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getScoreLabel()->getString(), "57");
    EXPECT_EQ(result->getScorePtLabel()->getString(), "%");
    EXPECT_EQ(result->getScoreTitleLabel()->getString(), "今回の結果");
    EXPECT_EQ(result->getBestLabel()->getString(), "91");
    EXPECT_EQ(result->getBestPtLabel()->getString(), "%");
    EXPECT_EQ(result->getBestTitleLabel()->getString(), "BEST");
    EXPECT_FALSE(result->getChildByTag(ClearLayer::TAG_NEW_RECORD)->isVisible());
    EXPECT_EQ(result->getChildByTag(ClearLayer::TAG_PARTICLE), nullptr);

    // The play is counted once the screen has arrived; the shell names the
    // advertisement calls its own way.
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "onSceneEnter(2)")) << calls;
    EXPECT_TRUE(has(calls, "reportFlurryWithGameCount(1)")) << calls;
    EXPECT_TRUE(has(calls, "showOptionalAd(1)")) << calls;
    EXPECT_EQ(PrivateUserDefault::getPlayCount(), 1);
    EXPECT_TRUE(audio().isMusicPlaying());
}

struct BadgeCase {
    long long score;
    std::int64_t first;
    std::int64_t second;
    bool badge;
    bool shower;
};

TEST_F(ClearLayerTest, TheBadgeNeedsANewBestAndTheShowerAnEqualOne) {
    const BadgeCase cases[] = {
        {7000, 7000, 5000, true, true},
        // A run that died at 0 against a best of 0: no badge, but the shower.
        {0, 0, 0, false, true},
        // First and second show the same percent.
        {5000, 5000, 5000, false, true},
        {5099, 5050, 5000, false, true},
        {3000, 9000, 5000, false, false},
    };
    for (const BadgeCase& row : cases) {
        storeBest(1, row.first, row.second);
        ClearLayer* result = show(1, row.score, false);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getChildByTag(ClearLayer::TAG_NEW_RECORD)->isVisible(), row.badge)
            << row.score;
        EXPECT_EQ(result->getChildByTag(ClearLayer::TAG_PARTICLE) != nullptr, row.shower)
            << row.score;
        RecordingShell::takeCalls();
        frames(70);
        EXPECT_EQ(has(RecordingShell::takeCalls(), "showReviewPopup()"), row.shower) << row.score;
    }
}

TEST_F(ClearLayerTest, TheShareTextNamesTheLevelAndTheDistance) {
    ClearLayer* result = show(2, 4567, false);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->shareText().rfind(
                  "【レベル 弐】を 45% 進んだ！\nタップするだけのドキドキアクション！"
                  "翔雲丸！！\n#Velmor #ヴェルモア #翔雲丸\n【Storeはコチラ☆】",
                  0),
              0u)
        << result->shareText();

    const std::pair<int, const char*> names[] = {{0, "壱"}, {1, "壱"}, {3, "参"},
                                                 {4, "帝"}, {5, "龍"}, {9, "龍"}};
    for (const auto& [stage, name] : names) {
        EXPECT_EQ(ClearLayer::levelName(stage), name) << stage;
    }
}

TEST_F(ClearLayerTest, AClearSharesTheConquestWithTheClearScreenshot) {
    const std::string path =
        nimbus::FileUtils::getInstance().getWritablePath() + "clear_screenshot.png";
    std::ofstream(path) << "png";
    ClearLayer* result = show(5, 10000, true);
    ASSERT_NE(result, nullptr);
    RecordingShell::takeCalls();
    result->twitterTouched(result->getButton(ClearLayer::TAG_TWITTER_BUTTON));
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "reportFlurryWithEvent(\"E_TWITTER\")")) << calls;
    EXPECT_TRUE(has(calls, "launchTwitterWithImage(\"【レベル 龍】を制覇した！！")) << calls;
    EXPECT_TRUE(has(calls, path)) << calls;

    // A run that did not clear shares the title's screenshot, here missing.
    ClearLayer* failed = show(5, 3000, false);
    ASSERT_NE(failed, nullptr);
    RecordingShell::takeCalls();
    failed->twitterTouched(nullptr);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "launchTwitterWithMessage(\"【レベル 龍】を 30% "))
        << "no image to attach";
}

TEST_F(ClearLayerTest, TheTitleButtonLeavesOnceThroughTheFade) {
    ClearLayer* result = show(1, 2000, false);
    ASSERT_NE(result, nullptr);
    RecordingShell::takeCalls();
    MenuItemSpriteFrame* title = result->getButton(ClearLayer::TAG_TITLE_BUTTON);
    press(title);
    EXPECT_FALSE(title->isEnabled());
    press(title);
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_EQ(calls.find("E_TITLE_BUTTON"), calls.rfind("E_TITLE_BUTTON")) << calls;
    EXPECT_TRUE(has(calls, "showOptionalAdRank()")) << calls;
    frames(60);
    EXPECT_NE(dynamic_cast<TitleLayer*>(director().getRunningScene()), nullptr);
}

TEST_F(ClearLayerTest, RetryStartsTheSameStageAtOnce) {
    ClearLayer* result = show(3, 2000, false);
    ASSERT_NE(result, nullptr);
    press(result->getButton(ClearLayer::TAG_RETRY_BUTTON));
    EXPECT_FALSE(audio().isMusicPlaying());
    frames(60);
    auto* game = dynamic_cast<GameScene*>(director().getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameMode(), GameModeNormal);
    EXPECT_FALSE(game->getIsGameStart());
}

TEST_F(ClearLayerTest, APickedStageGoesThroughTheLoadingPanel) {
    ClearLayer* result = show(1, 2000, false);
    ASSERT_NE(result, nullptr);
    RecordingShell::takeCalls();
    result->gameStart(2, true);
    EXPECT_NE(result->getChildByTag(ClearLayer::TAG_LOADING), nullptr);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "onSceneEnter(4)"));
    EXPECT_EQ(director().getRunningScene()->getChildByTag(1), result);
}

} // namespace
} // namespace aerilo
