#pragma once

#include "nimbus/scene/Scene.h"
#include "play/GameMode.h"
#include "play/PauseDelegate.h"

#include <cstdint>
#include <optional>

namespace nimbus {
class Label;
class Menu;
} // namespace nimbus

namespace aerilo {

class GameLayer;
class InputLayer;
class MeterSprite;

// The scene of one run: one attempt at one stage in one mode. It shows the
// heads-up display and the tap-to-start overlay, starts the run on the first
// released touch, keeps the best progress of the run as its score, pauses and
// resumes, and ends the run when the stage layer says so.
class GameScene : public nimbus::Scene, public PauseDelegate {
public:
    // Children by tag; the tag is also the drawing order.
    enum Tag {
        TAG_GAME_LAYER = 1,
        TAG_METER = 6,
        TAG_SCORE_LABEL = 7,
        TAG_GAME_OVER_LABEL = 8,
        TAG_STAGE_FRAME = 9,
        TAG_CLEAR_EFFECTS = 11,
        TAG_UNLOCK_POPUP = 12,
        TAG_PAUSE_MENU = 13,
        TAG_TAP_DIM = 14,
        TAG_TAP_TO_START = 200,
        TAG_TAP_HELP = 302,
        TAG_PAUSE_LAYER = 303,
    };

    static GameScene* sceneWithGameMode(GameMode mode, int stage);
    static GameScene* createWithGameMode(GameMode mode, int stage);
    bool initWithGameMode(GameMode mode, int stage);

    virtual GameMode getGameMode() const { return mode_; }
    virtual std::int64_t getScore() const { return score_; }
    virtual void setScore(std::int64_t score) { score_ = score; }
    virtual bool getIsGameStart() const { return isGameStart_; }
    virtual void setIsGameStart(bool start) { isGameStart_ = start; }
    virtual bool getIsGameOver() const { return isGameOver_; }
    virtual void setIsGameOver(bool over) { isGameOver_ = over; }

    GameLayer* getGameLayer() const;
    InputLayer* getInputLayer() const;
    MeterSprite* getScoreMeter() const;
    nimbus::Label* getScoreLabel() const;
    nimbus::Menu* getPauseMenu() const;

    void gameTapStart();
    void gameStart();
    void showScore();
    void updateScore(std::int64_t score);

    void pauseGame(bool flag);
    void pauseTouched(nimbus::Ref* sender);
    void restartTouched() override;
    void titleTouched() override;
    void moreAppsTouched() override;

    // The end of the run: acts once, whoever reports it first.
    void gameEnd(bool cleared);
    // Fly the clear pictures in; each answers how long the caller should
    // wait before the end step.
    float clearAnimation(float delay, float duration);
    float allClearAnimation(float delay, float duration);
    // The bookkeeping after the ending; opens the result screen, or first
    // the unlock popup.
    void gameClear(bool cleared);

    static std::int64_t getBestPoint(int mode, int stage, int rank);
    static void setBestPoint(int mode, int stage, int rank, std::int64_t score);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

protected:
    GameScene() = default;

private:
    void buildHeadsUpDisplay(int stage);
    void runStartStep();
    void showGameOverLabel();
    float runClearEffects(const char* frameFormat, const nimbus::Vec2* directions, int count,
                          float delay, float duration);
    void runEndStep(bool cleared);
    void showUnlockPopup();
    void openResultScreen(bool cleared);
    int stageNumber() const;

    GameMode mode_ = GameModeNormal;
    std::int64_t score_ = 0;
    // The whole percentage the meter and the label show, once they show one:
    // the score rises nearly every frame, the percentage far less often.
    std::optional<std::int64_t> shownPercent_;
    bool isGameStart_ = false;
    bool isGameOver_ = false;
    bool resultOpened_ = false;
};

} // namespace aerilo
