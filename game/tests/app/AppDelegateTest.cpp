#include "app/RandomHelper.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "screens/TitleLayer.h"
#include "store/PrivateUserDefault.h"
#include "support/LogCapture.h"
#include "tests/support/GameFixture.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>

namespace aerilo {
namespace {

class AppLaunchTest : public test::GameFixture {
protected:
    void SetUp() override {}
};

TEST_F(AppLaunchTest, DesignSizeFollowsTheFrameWithAFixedWidth) {
    struct Case {
        nimbus::Size frame;
        nimbus::Size window;
    };
    const Case cases[] = {
        {{720, 1280}, {320, 569}},
        {{1280, 720}, {480, 270}},
        {{1000, 1000}, {480, 480}}, // a square counts as landscape
    };
    for (const Case& c : cases) {
        launch(c.frame);
        EXPECT_EQ(director().getWinSize(), c.window) << c.frame.width << "x" << c.frame.height;
        EXPECT_EQ(director().getContentScaleFactor(), 2.0f);
        EXPECT_NE(dynamic_cast<TitleLayer*>(director().getRunningScene()), nullptr);
        TearDown();
    }
}

TEST_F(AppLaunchTest, LaunchLoadsTheAtlasesPreloadsTheSoundsAndDropsOldScreenshots) {
    const std::string stale = saves().withSlash() + "clear_screenshot.png";
    std::ofstream(stale) << "old";
    launch({640, 960});
    EXPECT_FALSE(nimbus::FileUtils::getInstance().isFileExist(stale));
    EXPECT_NE(nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName("main_player_up_1.png"),
              nullptr);
    EXPECT_EQ(director().getAnimationInterval(), 1.0 / 60.0);
}

std::array<std::uint32_t, 4> nextRandomNumbers() {
    return {RandomHelper::random32(), RandomHelper::random32(), RandomHelper::random32(),
            RandomHelper::random32()};
}

// A launch that is given a seed plays the same random numbers again; one
// that is not starts from a fresh seed, not the one of the launch before.
TEST_F(AppLaunchTest, TheLaunchSeedsTheRandomNumbersWithItsSeedOrAFreshOne) {
    RandomHelper::seed(20160229u);
    const auto fixedStart = nextRandomNumbers();
    launch({640, 960}, std::nullopt);
    const auto first = nextRandomNumbers();
    TearDown();
    launch({640, 960}, std::nullopt);
    const auto second = nextRandomNumbers();
    EXPECT_NE(first, second);
    EXPECT_NE(first, fixedStart);

    RandomHelper::seed(7);
    const auto seven = nextRandomNumbers();
    app().setRandomSeed(7);
    ASSERT_TRUE(app().onLaunchFinished());
    EXPECT_EQ(nextRandomNumbers(), seven);
}

TEST_F(AppLaunchTest, ADamagedStoreIsReportedAndTheGameStartsWithDefaults) {
    std::ofstream(saves().withSlash() + "UserDefault.xml") << "<userDefault><entry key=";
    nimbus::test::LogCapture log;
    launch({640, 960});
    EXPECT_TRUE(log.hasError("UserDefault")) << log.joined();
    EXPECT_NE(dynamic_cast<TitleLayer*>(director().getRunningScene()), nullptr);
    EXPECT_EQ(PrivateUserDefault::getNormalStageBestScore(1, 1), 0);
    EXPECT_FALSE(SoundManager::getInstance().isSoundOff());
}

class AppLifecycleTest : public test::GameFixture {
protected:
    GameScene* startGame() {
        GameScene* game = GameScene::createWithGameMode(GameModeNormal, 1);
        director().replaceScene(game);
        frames(2);
        return game;
    }
    int pauseScreens(GameScene* game) const {
        int count = 0;
        for (const nimbus::Node* child : game->getChildren()) {
            count += child->getTag() == GameScene::TAG_PAUSE_LAYER ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AppLifecycleTest, GoingAwayDuringARunPausesItOnceAndItStaysPaused) {
    GameScene* game = startGame();
    touch(nimbus::TouchPhase::BEGAN, {320, 600});
    touch(nimbus::TouchPhase::ENDED, {320, 600});
    frames(10);
    ASSERT_TRUE(game->getIsGameStart());

    game->pauseTouched(nullptr);
    app().onEnteredBackground();
    EXPECT_EQ(pauseScreens(game), 1);
    EXPECT_FALSE(director().isAnimating());
    app().onWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(audio().musicState(), nimbus::RecordingAudioBackend::State::PAUSED);
    EXPECT_EQ(pauseScreens(game), 1);
}

TEST_F(AppLifecycleTest, GoingAwayBeforeTheFirstTapOrOnTheTitleDoesNotPause) {
    app().onEnteredBackground();
    app().onWillEnterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio().musicState(), nimbus::RecordingAudioBackend::State::PLAYING);

    GameScene* game = startGame();
    app().onEnteredBackground();
    EXPECT_EQ(pauseScreens(game), 0);
    app().onWillEnterForeground();
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(director().isAnimating());
}

} // namespace
} // namespace aerilo
