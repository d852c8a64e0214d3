#include "screens/TitleLayer.h"

#include "app/CommonFunction.h"
#include "nimbus/core/Director.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/MenuItemToggle.h"
#include "play/GameScene.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/ModalLayer.h"
#include "screens/PauseLayer.h"
#include "screens/StageSelectLayer.h"
#include "store/PrivateUserDefault.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo {
namespace {

using test::RecordingShell;

class TitleLayerTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RecordingShell::start());
        frames(2);
        title_ = dynamic_cast<TitleLayer*>(director().getRunningScene());
        ASSERT_NE(title_, nullptr);
        RecordingShell::takeCalls();
    }

    nimbus::MenuItem* item(int menuTag, int itemTag) const {
        nimbus::Node* menu = title_->getChildByTag(menuTag);
        return menu != nullptr ? dynamic_cast<nimbus::MenuItem*>(menu->getChildByTag(itemTag))
                               : nullptr;
    }

    // As a finger does it: down on the button, up on it.
    static void press(nimbus::MenuItem* button) {
        ASSERT_NE(button, nullptr);
        button->selected();
        button->activate();
    }

    int buttonSounds() {
        int count = 0;
        for (const auto& effect : audio().effects()) {
            count += effect.path.find("SE_Button.mp3") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // A new title, entered as the result screen enters it.
    void enterNewTitle() {
        title_ = TitleLayer::create();
        director().replaceScene(title_);
        frames(1);
    }

    std::string screenshot() const { return saves().withSlash() + TitleLayer::SCREENSHOT_FILE; }

    static bool has(const std::string& calls, const std::string& call) {
        return calls.find(call) != std::string::npos;
    }

    static int now() { return static_cast<int>(std::time(nullptr)); }

    TitleLayer* title_ = nullptr;
};

TEST_F(TitleLayerTest, BuildsTheButtonRowsAndTheIconRowAtTheTopLeft) {
    const struct {
        int menu;
        std::vector<int> items;
    } rows[] = {
        {TitleLayer::TAG_MAIN_MENU, {TitleLayer::TAG_START, TitleLayer::TAG_RANKING}},
        {TitleLayer::TAG_APPS_MENU, {TitleLayer::TAG_MORE_APPS, TitleLayer::TAG_MAKER_APPS}},
        {TitleLayer::TAG_ICON_MENU,
         {TitleLayer::TAG_SOUND, TitleLayer::TAG_TWITTER, TitleLayer::TAG_HELP}},
    };
    for (const auto& row : rows) {
        nimbus::Node* menu = title_->getChildByTag(row.menu);
        ASSERT_NE(menu, nullptr) << row.menu;
        ASSERT_EQ(menu->getChildren().size(), row.items.size()) << row.menu;
        float lastX = -1e9f;
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            const nimbus::Node* child = menu->getChildren()[i];
            EXPECT_EQ(child->getTag(), row.items[i]) << row.menu;
            EXPECT_GT(child->getPositionX(), lastX) << "left to right";
            lastX = child->getPositionX();
        }
    }
    nimbus::Node* icons = title_->getChildByTag(TitleLayer::TAG_ICON_MENU);
    const nimbus::Rect first = icons->getChildren().front()->getBoundingBox();
    EXPECT_NEAR(icons->getPositionX() + first.getMinX(), 10.0f, 0.5f);
    auto* sound = dynamic_cast<nimbus::MenuItemToggle*>(
        item(TitleLayer::TAG_ICON_MENU, TitleLayer::TAG_SOUND));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getSelectedIndex(), 0u);
    EXPECT_EQ(audio().musicPath().find("BGM_Title.mp3") != std::string::npos, true);
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(TitleLayerTest, TheFirstEntryBlocksTheButtonsUntilItsScreenshotIsTaken) {
    const auto blockers = [this] {
        int count = 0;
        for (const nimbus::Node* child : title_->getChildren()) {
            count += child->getLocalZOrder() == TitleLayer::Z_CAPTURE_BLOCKER &&
                             dynamic_cast<const ModalLayer*>(child) != nullptr
                         ? 1
                         : 0;
        }
        return count;
    };
    // Start-up removed the picture; the engine calls this hook when the title
    // has arrived.
    nimbus::FileUtils::getInstance().removeFile(screenshot());
    title_->onEnterTransitionDidFinish();
    EXPECT_EQ(blockers(), 1);
    frames(1);
    EXPECT_EQ(blockers(), 0) << "the capture has completed, failed or not";

    std::ofstream(screenshot()) << "png";
    title_->onEnterTransitionDidFinish();
    EXPECT_EQ(blockers(), 0);
}

TEST_F(TitleLayerTest, TheSoundSwitchPlaysNoButtonSoundAndRestartsTheMusic) {
    auto* sound = item(TitleLayer::TAG_ICON_MENU, TitleLayer::TAG_SOUND);
    ASSERT_NE(sound, nullptr);
    const int before = buttonSounds();

    press(sound);
    EXPECT_TRUE(SoundManager::getInstance().isSoundOff());
    EXPECT_TRUE(SoundManager::getInstance().isBackgroundMusicOff());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "reportFlurryWithEvent(\"T_SOUND_OFF\")"));

    // A new title shows the speaker off while sound is muted.
    enterNewTitle();
    auto* again = dynamic_cast<nimbus::MenuItemToggle*>(
        item(TitleLayer::TAG_ICON_MENU, TitleLayer::TAG_SOUND));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getSelectedIndex(), 1u);
    RecordingShell::takeCalls();

    press(again);
    EXPECT_FALSE(SoundManager::getInstance().isSoundOff());
    EXPECT_FALSE(SoundManager::getInstance().isBackgroundMusicOff());
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_NE(audio().musicPath().find("BGM_Title.mp3"), std::string::npos);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "reportFlurryWithEvent(\"T_SOUND_ON\")"));
    EXPECT_EQ(buttonSounds(), before);
}

TEST_F(TitleLayerTest, ShellButtonsSoundOnceAndCallTheShellInOrder) {
    const struct {
        int menu;
        int item;
        std::vector<std::string> calls;
    } cases[] = {
        {TitleLayer::TAG_MAIN_MENU,
         TitleLayer::TAG_RANKING,
         {"rankingShowLeaderBoard(1)", "reportFlurryWithEvent(\"T_WORLD_RANKING\")",
          "showOptionalAdRank()"}},
        {TitleLayer::TAG_APPS_MENU,
         TitleLayer::TAG_MORE_APPS,
         {"showWallAd()", "reportFlurryWithEvent(\"T_RECOMMEND_BUTTON\")"}},
        {TitleLayer::TAG_APPS_MENU,
         TitleLayer::TAG_MAKER_APPS,
         {"launchWebView(\"velmor_appinfo\")", "reportFlurryWithEvent(\"T_VELMOR_APPS\")"}},
    };
    // The shell names its advertisement calls its own way.
    for (const auto& c : cases) {
        const int before = buttonSounds();
        press(item(c.menu, c.item));
        EXPECT_EQ(buttonSounds(), before + 1) << c.item;
        const std::string calls = RecordingShell::takeCalls();
        std::size_t at = 0;
        for (const std::string& call : c.calls) {
            at = calls.find(call, at);
            EXPECT_NE(at, std::string::npos) << c.item << ": " << call << " in " << calls;
        }
    }
}

TEST_F(TitleLayerTest, TheNewBadgeFollowsTheLastVisitToTheMakersApps) {
    // A first launch never visited the page: a stored 0 is before the release.
    ASSERT_NE(title_->getChildByTag(TitleLayer::TAG_NEW_BADGE), nullptr);
    press(item(TitleLayer::TAG_APPS_MENU, TitleLayer::TAG_MAKER_APPS));
    EXPECT_EQ(title_->getChildByTag(TitleLayer::TAG_NEW_BADGE), nullptr);
    EXPECT_GT(PrivateUserDefault::getLastViewDateMoreApps(),
              static_cast<int>(CommonFunction::getEntryReleaseDate()));

    const struct {
        int sinceVisit;
        bool shown;
    } cases[] = {{1000, false}, {TitleLayer::NEW_BADGE_SECONDS + 1000, true}};
    for (const auto& c : cases) {
        PrivateUserDefault::setLastViewDateMoreApps(now() - c.sinceVisit);
        enterNewTitle();
        EXPECT_EQ(title_->getChildByTag(TitleLayer::TAG_NEW_BADGE) != nullptr, c.shown)
            << c.sinceVisit;
    }
}

TEST_F(TitleLayerTest, TheBadgeRuleComparesWithTheReleaseAndTenDays) {
    const int release = 1456700000;
    const struct {
        int lastView;
        int now;
        bool due;
    } cases[] = {
        {0, release + 10, true},
        {release - 1, release + 10, true},
        {release, release + 863999, false},
        {release, release + 864000, true},
        {release + 5000, release, false}, // a clock set back shows nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TitleLayer::isNewBadgeDue(release, c.lastView, c.now), c.due)
            << c.lastView << " " << c.now;
    }
}

TEST_F(TitleLayerTest, SharingWithTheScreenshotPresentGoesStraightToTheShell) {
    std::ofstream(screenshot()) << "png";
    press(item(TitleLayer::TAG_ICON_MENU, TitleLayer::TAG_TWITTER));
    const std::string calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "reportFlurryWithEvent(\"T_TWITTER\")")) << calls;
    EXPECT_TRUE(has(calls, "launchTwitterWithImage(\"" + TitleLayer::shareMessage() + "\", \"" +
                               screenshot() + "\")"))
        << calls;
    EXPECT_FALSE(has(calls, "showIndicator()")) << calls;
}

TEST_F(TitleLayerTest, SharingWithoutTheScreenshotCapturesBehindTheIndicator) {
    nimbus::FileUtils::getInstance().removeFile(screenshot());
    press(item(TitleLayer::TAG_ICON_MENU, TitleLayer::TAG_TWITTER));
    std::string calls = RecordingShell::takeCalls();
    EXPECT_TRUE(has(calls, "showIndicator()")) << calls;
    EXPECT_FALSE(has(calls, "launchTwitter")) << calls;
    frames(1);
    calls = RecordingShell::takeCalls();
    const auto hidden = calls.find("hideIndicator()");
    EXPECT_NE(hidden, std::string::npos) << calls;
    EXPECT_NE(calls.find("launchTwitterWith", hidden), std::string::npos) << calls;
    EXPECT_TRUE(has(calls, TitleLayer::shareMessage())) << calls;
}

TEST_F(TitleLayerTest, APickedStageRunsInTheNormalModeThroughTheLoadingPanel) {
    const int before = buttonSounds();
    press(item(TitleLayer::TAG_MAIN_MENU, TitleLayer::TAG_START));
    EXPECT_EQ(buttonSounds(), before + 1);
    auto* select =
        dynamic_cast<StageSelectLayer*>(title_->getChildByTag(TitleLayer::TAG_STAGE_SELECT));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getLocalZOrder(), TitleLayer::TAG_STAGE_SELECT);
    EXPECT_EQ(select->getDelegate(), title_);
    RecordingShell::takeCalls();

    title_->selectStage(select, 3);
    std::string calls = RecordingShell::takeCalls();
    const auto event = calls.find("reportFlurryWithEvent(\"T_GAME_START\")");
    EXPECT_NE(event, std::string::npos) << calls;
    EXPECT_NE(calls.find("onSceneEnter(4)", event), std::string::npos) << calls;
    EXPECT_FALSE(audio().isMusicPlaying());
    auto* loading = dynamic_cast<PauseLayer*>(title_->getChildByTag(TitleLayer::TAG_LOADING));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLocalZOrder(), TitleLayer::TAG_LOADING);

    frames(5 * 60 + 10);
    nimbus::MenuItemSprite* start = loading->getStartButton();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isEnabled());
    start->selected();
    start->activate();
    EXPECT_EQ(director().getRunningScene(), title_) << "fading";
    frames(60);
    auto* game = dynamic_cast<GameScene*>(director().getRunningScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameMode(), GameModeNormal);
}

TEST_F(TitleLayerTest, ClosingTheStageSelectTellsTheShellTheTitleIsBack) {
    press(item(TitleLayer::TAG_MAIN_MENU, TitleLayer::TAG_START));
    auto* select =
        dynamic_cast<StageSelectLayer*>(title_->getChildByTag(TitleLayer::TAG_STAGE_SELECT));
    ASSERT_NE(select, nullptr);
    RecordingShell::takeCalls();
    title_->close(select);
    EXPECT_TRUE(has(RecordingShell::takeCalls(), "onSceneEnter(1)"));
}

TEST_F(TitleLayerTest, ALandscapeTitleBuildsNothingAndShowsNoBadge) {
    TearDown();
    launch({1280, 720});
    frames(2);
    auto* title = dynamic_cast<TitleLayer*>(director().getRunningScene());
    ASSERT_NE(title, nullptr);
    for (int tag : {TitleLayer::TAG_BACK, TitleLayer::TAG_MAIN_MENU, TitleLayer::TAG_NEW_BADGE}) {
        EXPECT_EQ(title->getChildByTag(tag), nullptr) << tag;
    }
}

} // namespace
} // namespace aerilo
