#include "play/GameScene.h"

#include "nimbus/base/Value.h"
#include "nimbus/core/View.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/Menu.h"
#include "play/GameEvents.h"
#include "play/GameLayer.h"
#include "play/InputLayer.h"
#include "play/TouchDelegate.h"
#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"
#include "screens/MeterSprite.h"
#include "screens/PauseLayer.h"
#include "tests/platform/RecordingShell.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace aerilo {
namespace {

// Frame pixels of a 640 x 960 frame; design points are half, y flipped.
constexpr nimbus::Vec2 LEFT_PIXEL{100, 600};

class GameSceneTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game_ = GameScene::createWithGameMode(GameModeNormal, 1);
        director().replaceScene(game_);
        frames(2);
        auto* listener = nimbus::EventListenerCustom::create(
            game_events::GAME_START.name, [this](nimbus::EventCustom*) { ++gameStarts_; });
        director().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    }

    void tap(nimbus::Vec2 pixel = LEFT_PIXEL, int id = 0) {
        touch(nimbus::TouchPhase::BEGAN, pixel, id);
        touch(nimbus::TouchPhase::ENDED, pixel, id);
    }

    void sendScore(int score) {
        nimbus::Value value(score);
        director().getEventDispatcher().dispatchCustomEvent(game_events::SCORE_UPDATE.name, &value);
    }

    GameScene* game_ = nullptr;
    int gameStarts_ = 0;
};

TEST_F(GameSceneTest, ShowsTheOverlayAndStartsOnTheFirstReleaseOnly) {
    for (int tag : {GameScene::TAG_TAP_DIM, GameScene::TAG_TAP_TO_START, GameScene::TAG_TAP_HELP}) {
        EXPECT_NE(game_->getChildByTag(tag), nullptr) << tag;
    }
    touch(nimbus::TouchPhase::BEGAN, LEFT_PIXEL);
    frames(30);
    EXPECT_FALSE(game_->getIsGameStart());
    touch(nimbus::TouchPhase::ENDED, LEFT_PIXEL);
    frames(1);
    EXPECT_TRUE(game_->getIsGameStart());
    EXPECT_EQ(game_->getChildByTag(GameScene::TAG_TAP_TO_START), nullptr);
    // game_events::GAME_START.name and the pause button wait 0.1 s.
    EXPECT_FALSE(game_->getPauseMenu()->isEnabled());
    frames(3);
    EXPECT_EQ(gameStarts_, 0);
    EXPECT_FALSE(game_->getPauseMenu()->isEnabled());
    frames(5);
    EXPECT_EQ(gameStarts_, 1);
    EXPECT_TRUE(game_->getPauseMenu()->isEnabled());
    tap();
    frames(20);
    EXPECT_EQ(gameStarts_, 1);
}

TEST_F(GameSceneTest, TheScoreNeverGoesDownAndShowsWholePercents) {
    tap();
    frames(10);
    sendScore(5000);
    EXPECT_EQ(game_->getScore(), 5000);
    EXPECT_EQ(game_->getScoreLabel()->getString(), " 50%");
    EXPECT_FLOAT_EQ(game_->getScoreMeter()->getPercentage(), 50.0f);
    sendScore(4999);
    EXPECT_EQ(game_->getScore(), 5000);
    sendScore(10000);
    EXPECT_EQ(game_->getScoreLabel()->getString(), "100%");
    EXPECT_FLOAT_EQ(game_->getScoreMeter()->getPercentage(), 100.0f);
}

TEST_F(GameSceneTest, TheEndComesOnceAndStopsTheInput) {
    tap();
    frames(10);
    nimbus::Value cleared(true);
    director().getEventDispatcher().dispatchCustomEvent(game_events::GAME_END.name, &cleared);
    EXPECT_TRUE(game_->getIsGameOver());
    EXPECT_FALSE(game_->getPauseMenu()->isEnabled());
    EXPECT_FALSE(game_->getInputLayer()->isTouchEnabled());
    EXPECT_FALSE(game_->getInputLayer()->isInGame());
}

// Records what the input layer reports.
class RecordingDelegate : public TouchDelegate {
public:
    std::vector<int> statuses;
    std::vector<int> changes;
    std::vector<nimbus::Vec2> moves;
    std::vector<nimbus::Vec2> ended;
    int began = 0;

    void setTouchStatus(int status) override { statuses.push_back(status); }
    void changeTouchStatus(int status) override { changes.push_back(status); }
    void changeTouchMoved(const nimbus::Vec2& delta) override { moves.push_back(delta); }
    void touchBegan(const nimbus::Vec2&) override { ++began; }
    void touchEnded(const nimbus::Vec2& point) override { ended.push_back(point); }
};

TEST_F(GameSceneTest, InputStatusesSplitAtHalfTheWidthAndTheFirstMoveIsZero) {
    RecordingDelegate delegate;
    InputLayer* input = game_->getInputLayer();
    input->setTouchDelegate(&delegate);
    // A release before the start begins the run; its began is not reported.
    tap();
    frames(10);
    EXPECT_EQ(delegate.began, 0);
    EXPECT_TRUE(delegate.ended.empty());

    // Exactly half the width (320 pixels = 160 points) is the left half.
    touch(nimbus::TouchPhase::BEGAN, {320, 500});
    touch(nimbus::TouchPhase::MOVED, {330, 500});
    touch(nimbus::TouchPhase::MOVED, {340, 480});
    touch(nimbus::TouchPhase::ENDED, {340, 480});
    frames(1);
    using S = InputLayer::TouchStatus;
    EXPECT_EQ(delegate.statuses,
              (std::vector<int>{S::TouchLeft, S::TouchRight, S::TouchRight, S::TouchNone}));
    EXPECT_EQ(delegate.changes, (std::vector<int>{S::TouchLeft, S::TouchRight, S::TouchNone}));
    ASSERT_EQ(delegate.moves.size(), 2u);
    EXPECT_EQ(delegate.moves[0], nimbus::Vec2(0, 0));
    EXPECT_EQ(delegate.moves[1], nimbus::Vec2(5, 10));
    input->setTouchDelegate(game_->getGameLayer());
}

TEST_F(GameSceneTest, ASecondFingerReleasedAfterTheStartIsATouchEnd) {
    RecordingDelegate delegate;
    game_->getInputLayer()->setTouchDelegate(&delegate);
    touch(nimbus::TouchPhase::BEGAN, {100, 600}, 0);
    touch(nimbus::TouchPhase::BEGAN, {500, 600}, 1);
    touch(nimbus::TouchPhase::ENDED, {100, 600}, 0);
    frames(1);
    EXPECT_TRUE(game_->getIsGameStart());
    touch(nimbus::TouchPhase::ENDED, {500, 600}, 1);
    frames(10);
    ASSERT_EQ(delegate.ended.size(), 1u);
    EXPECT_EQ(delegate.ended[0], nimbus::Vec2(250, 180));
    EXPECT_EQ(gameStarts_, 1);
    game_->getInputLayer()->setTouchDelegate(game_->getGameLayer());
}

TEST_F(GameSceneTest, TheStageCaptionNamesTheStage) {
    const nimbus::Node* frame = game_->getChildByTag(GameScene::TAG_STAGE_FRAME);
    ASSERT_NE(frame, nullptr);
    const auto* caption = dynamic_cast<const nimbus::Label*>(frame->getChildByTag(7));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "abc 1");
}

// Stage 9 has no maps, so no start marker and no player: it stays on its
// tap-to-start screen and says why, rather than running with nobody in it.
TEST_F(GameSceneTest, AStageWithoutAPlayerDoesNotStart) {
    GameScene* empty = GameScene::createWithGameMode(GameModeNormal, 9);
    director().replaceScene(empty);
    frames(2);
    expectLoggedError("this stage cannot start: it has no player");
    tap();
    frames(30);
    EXPECT_FALSE(empty->getIsGameStart());
    EXPECT_EQ(gameStarts_, 0);
    EXPECT_NE(empty->getChildByTag(GameScene::TAG_TAP_TO_START), nullptr);
}

// A run whose real player flies, paused and resumed as fingers do it: the
// pause button, the pause panel's buttons, the application going away; the
// shell's calls recorded.
class GamePauseTest : public GameSceneTest {
protected:
    // Finger ids: the one on the play field, and the one pressing buttons.
    static constexpr int FIELD = 0;
    static constexpr int BUTTONS = 1;

    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_TRUE(test::RecordingShell::start());
        untilFlying();
    }

    // Starts the run on the scene's first release and waits for the real
    // player to take over.
    void untilFlying() {
        tap();
        for (int i = 0; i < 600 && player()->getStatus() != GamePlayer::Jet; ++i) {
            frames(1);
        }
        ASSERT_EQ(player()->getStatus(), GamePlayer::Jet);
        ASSERT_TRUE(game_->getPauseMenu()->isEnabled());
        test::RecordingShell::takeCalls();
    }

    void newRun() {
        game_ = GameScene::createWithGameMode(GameModeNormal, 1);
        director().replaceScene(game_);
        frames(2);
        untilFlying();
    }

    GamePlayer* player() const { return game_->getGameLayer()->getStageLayer()->getPlayer(); }

    PauseLayer* panel() const {
        return dynamic_cast<PauseLayer*>(game_->getChildByTag(GameScene::TAG_PAUSE_LAYER));
    }

    const nimbus::Node* panelButton(int menu, int item) const {
        const nimbus::Node* holder = panel() ? panel()->getChildByTag(menu) : nullptr;
        return holder ? holder->getChildByTag(item) : nullptr;
    }

    // The frame pixel over the middle of `node`.
    nimbus::Vec2 pixelOf(const nimbus::Node* node) {
        const nimbus::Rect box = node->getBoundingBox();
        const nimbus::Vec2 world =
            node->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        const nimbus::View& view = *director().getView();
        return {world.x * view.getScale(), view.getFrameSize().height - world.y * view.getScale()};
    }

    // A button pressed and let go by the second finger, then a frame.
    void press(const nimbus::Node* button) {
        ASSERT_NE(button, nullptr);
        tap(pixelOf(button), BUTTONS);
        frames(1);
    }

    void pressPause() { press(game_->getPauseMenu()->getChildren().front()); }
    void pressBackToGame() {
        press(panelButton(PauseLayer::TAG_PAUSE_MENU, PauseLayer::TAG_BACK_TO_GAME));
    }

    long buttonSounds() {
        const auto& effects = audio().effects();
        return std::count_if(effects.begin(), effects.end(), [](const auto& effect) {
            return effect.path.ends_with("SE_Button.mp3");
        });
    }

    // How much the player's upward speed grows over `count` frames: held,
    // its jet speeds it up; let go, it slows and falls.
    float lift(int count) {
        const float from = player()->getJetSpeedY();
        frames(count);
        return player()->getJetSpeedY() - from;
    }
};

TEST_F(GamePauseTest, TheMakersButtonOpensTheAppsPageAndTheRunStaysPaused) {
    pressPause();
    ASSERT_NE(panel(), nullptr);
    test::RecordingShell::takeCalls();
    const long sounds = buttonSounds();

    press(panelButton(PauseLayer::TAG_MAKER_MENU, PauseLayer::TAG_MAKER_APPS));
    EXPECT_EQ(test::RecordingShell::takeCalls(), "launchWebView(\"velmor_appinfo\")\n"
                                                 "reportFlurryWithEvent(\"P_VELMOR_APPS\")");
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_NE(panel(), nullptr);
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(game_->getInputLayer()->isTouchEnabled());
    const float y = player()->getPositionY();
    frames(20);
    EXPECT_EQ(player()->getPositionY(), y);
}

// The pause drops what the finger on the play field does meanwhile; back in
// the game the player must follow the finger as it is now, not as it was.
TEST_F(GamePauseTest, BackInTheGameThePlayerFollowsTheFingerAsItIsNow) {
    enum class Pause { BUTTON, BACKGROUND };
    const struct {
        const char* name;
        Pause pause;
        // How the finger leaves the screen during the pause, if it does.
        std::optional<nimbus::TouchPhase> lift;
    } cases[] = {
        {"lifted while paused by the button", Pause::BUTTON, nimbus::TouchPhase::ENDED},
        {"held through the pause by the button", Pause::BUTTON, std::nullopt},
        // Away from the screen the system takes the finger back.
        {"lost while in the background", Pause::BACKGROUND, nimbus::TouchPhase::CANCELLED},
        {"lifted while paused from the background", Pause::BACKGROUND, nimbus::TouchPhase::ENDED},
        {"held through the pause from the background", Pause::BACKGROUND, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newRun();
        touch(nimbus::TouchPhase::BEGAN, LEFT_PIXEL, FIELD);
        ASSERT_GT(lift(10), 0.0f) << "held, the player rises";
        if (c.pause == Pause::BUTTON) {
            pressPause();
        } else {
            app().onEnteredBackground();
            app().onWillEnterForeground();
            frames(1);
        }
        ASSERT_NE(panel(), nullptr);
        const bool lifted = c.lift.has_value();
        if (lifted) {
            touch(*c.lift, LEFT_PIXEL, FIELD);
            frames(5);
        }
        pressBackToGame();
        ASSERT_EQ(panel(), nullptr);
        ASSERT_FALSE(director().isPaused());
        EXPECT_EQ(player()->isJetTouch(), !lifted);
        EXPECT_EQ(game_->getInputLayer()->getStatus() != InputLayer::TouchNone, !lifted);
        if (lifted) {
            EXPECT_LT(lift(10), 0.0f) << "no finger down: the player falls";
            continue;
        }
        EXPECT_GT(lift(10), 0.0f) << "the finger still down holds the player up";
        touch(nimbus::TouchPhase::ENDED, LEFT_PIXEL, FIELD);
        frames(1);
        EXPECT_FALSE(player()->isJetTouch());
        EXPECT_LT(lift(10), 0.0f) << "its release lets the player fall";
    }
}

// Only fingers put down on the play field count: a finger pressed on the pause
// panel belongs to the panel, and its end can never reach the player.
TEST_F(GamePauseTest, BackInTheGameTheReleaseComesOnceWhenNoFingerOfThePlayFieldIsLeft) {
    RecordingDelegate delegate;
    InputLayer* input = game_->getInputLayer();
    input->setTouchDelegate(&delegate);
    constexpr nimbus::Vec2 OTHER_PIXEL{500, 700};
    constexpr int SECOND_FIELD = 2;
    constexpr int ON_PANEL = 3;

    touch(nimbus::TouchPhase::BEGAN, LEFT_PIXEL, FIELD);
    touch(nimbus::TouchPhase::BEGAN, OTHER_PIXEL, SECOND_FIELD);
    pressPause();
    touch(nimbus::TouchPhase::ENDED, LEFT_PIXEL, FIELD);
    pressBackToGame();
    EXPECT_TRUE(delegate.ended.empty()) << "the second finger is still down";
    touch(nimbus::TouchPhase::ENDED, OTHER_PIXEL, SECOND_FIELD);
    frames(1);
    ASSERT_EQ(delegate.ended.size(), 1u);

    touch(nimbus::TouchPhase::BEGAN, LEFT_PIXEL, FIELD);
    touch(nimbus::TouchPhase::BEGAN, OTHER_PIXEL, SECOND_FIELD);
    pressPause();
    touch(nimbus::TouchPhase::ENDED, LEFT_PIXEL, FIELD);
    touch(nimbus::TouchPhase::CANCELLED, {520, 720}, SECOND_FIELD);
    touch(nimbus::TouchPhase::BEGAN, LEFT_PIXEL, ON_PANEL);
    pressBackToGame();
    ASSERT_EQ(delegate.ended.size(), 2u);
    EXPECT_EQ(delegate.ended[1], nimbus::Vec2(260, 120)) << "where the last finger left";
    EXPECT_EQ(delegate.changes.back(), InputLayer::TouchNone);
    touch(nimbus::TouchPhase::ENDED, LEFT_PIXEL, ON_PANEL);
    frames(1);
    EXPECT_EQ(delegate.ended.size(), 2u);
    input->setTouchDelegate(game_->getGameLayer());
}

} // namespace
} // namespace aerilo
