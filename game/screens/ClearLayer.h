#pragma once

#include "nimbus/scene/Node.h"
#include "screens/StageSelectLayerDelegate.h"

#include <cstdint>
#include <string>

namespace nimbus {
class Label;
class LayerColor;
class Scene;
} // namespace nimbus

namespace aerilo {

class MenuItemSpriteFrame;

// The screen after every run, cleared or not: this run's distance and the
// stage's best, a new-record badge and a shower of particles when the run
// matches the best, and the ways on - title, retry, another stage, sharing.
class ClearLayer : public nimbus::Node, public StageSelectLayerDelegate {
public:
    // Children by tag; the tag is also the drawing order.
    enum Tag {
        TAG_BACK = 1,
        TAG_DETAIL = 3,
        TAG_SCORE_GROUP = 5,
        TAG_BEST_GROUP = 8,
        TAG_NEW_RECORD = 12,
        TAG_MENU = 13,
        TAG_STAGE_SELECT_MENU = 14,
        TAG_PARTICLE = 15,
        TAG_STAGE_SELECT = 16,
        TAG_LOADING = 17,
    };
    // Inside the two score groups.
    enum GroupTag {
        TAG_SCORE_TITLE = 4,
        TAG_SCORE_NUMBER = 6,
        TAG_SCORE_PERCENT = 7,
        TAG_BEST_TITLE = 9,
        TAG_BEST_NUMBER = 10,
        TAG_BEST_PERCENT = 11,
    };
    // The buttons, by tag inside their menus.
    enum ButtonTag { TAG_TITLE_BUTTON = 1, TAG_RETRY_BUTTON = 2, TAG_TWITTER_BUTTON = 3 };

    static nimbus::Scene* sceneWithResult(int stage, long long score, bool cleared);
    // Opens the captions' font ahead of the screen, which would otherwise read
    // the whole font file in the frame that builds it.
    static void preloadFont();
    static ClearLayer* createWithResult(int stage, long long score, bool cleared);
    bool initWithResult(int stage, long long score, bool cleared);

    virtual int getStageNumber() const { return stage_; }
    virtual std::int64_t getScorePoint() const { return score_; }
    virtual void setScorePoint(std::int64_t score) { score_ = score; }
    virtual bool isClear() const { return clear_; }
    virtual nimbus::Label* getScoreTitleLabel() const;
    virtual nimbus::Label* getScoreLabel() const;
    virtual nimbus::Label* getScorePtLabel() const;
    virtual nimbus::Label* getBestTitleLabel() const;
    virtual nimbus::Label* getBestLabel() const;
    virtual nimbus::Label* getBestPtLabel() const;

    MenuItemSpriteFrame* getButton(int tag) const;
    MenuItemSpriteFrame* getStageSelectButton() const;

    // The level name shared for a stage; stages outside 1 to 5 take the nearest.
    static std::string levelName(int stage);
    // What a share of this result says, store line included.
    std::string shareText() const;

    void titleTouched(nimbus::Ref* sender);
    void retryTouched(nimbus::Ref* sender);
    void twitterTouched(nimbus::Ref* sender);
    void stageSelectTouched(nimbus::Ref* sender);
    // A picked stage goes through the loading panel; a retry starts at once.
    void gameStart(int stage, bool loading);
    void callReviewPopup(float dt);

    void selectStage(StageSelectLayer* layer, int stage) override;
    void close(StageSelectLayer* layer) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    ClearLayer() = default;

private:
    struct GroupTags {
        int title;
        int number;
        int percent;
    };

    void buildButtons(float buttonsY);
    nimbus::Rect buildDetailPanel(float buttonsTop);
    nimbus::LayerColor* buildScoreGroup(std::int64_t score, const char* title, float numberSize,
                                        float percentSize, float titleRaise, GroupTags tags);
    void buildStageSelectButton(const nimbus::Rect& detail);
    nimbus::Label* groupLabel(int groupTag, int labelTag) const;

    int stage_ = 1;
    std::int64_t score_ = 0;
    bool clear_ = false;
    nimbus::Size window_;
    nimbus::Vec2 centre_;
    float buttonScale_ = 1.0f;
};

} // namespace aerilo
