#include "screens/ClearLayer.h"

#include "app/GameViewHelper.h"
#include "app/VisibleRect.h"
#include "assets/AssetNames.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/FontCache.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/ParticleSystem.h"
#include "nimbus/scene/Scene.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/TransitionFade.h"
#include "platform/NativeInterface.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "screens/LoadingToGame.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/PauseLayer.h"
#include "screens/ShareText.h"
#include "screens/StageSelectLayer.h"
#include "screens/TitleLayer.h"
#include "sound/ButtonSound.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"
#include "store/SavedCount.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace aerilo {

namespace {

using nimbus::director;

constexpr const char* FONT = asset_names::FONT_CAPTION;
constexpr std::array<const char*, 5> LEVEL_NAMES = {"壱", "弐", "参", "帝", "龍"};

nimbus::Label* makeLabel(const std::string& text, float size, nimbus::TextHAlignment alignment,
                         nimbus::Vec2 anchor) {
    nimbus::Label* label = nimbus::Label::createWithTTF(text, FONT, size, nimbus::Size::ZERO,
                                                        alignment, nimbus::TextVAlignment::BOTTOM);
    if (label) {
        label->setAnchorPoint(anchor);
    }
    return label;
}

MenuItemSpriteFrame* makeButton(const char* frame, int tag, nimbus::MenuItem::Callback callback) {
    MenuItemSpriteFrame* button = MenuItemSpriteFrame::create(frame, frame, std::move(callback));
    if (button) {
        button->setSelectedColor(nimbus::Color3B::GRAY);
        button->setTag(tag);
    }
    return button;
}

// The row of buttons stands lower on Android, whose shell keeps an
// advertisement under it, and lower still on wide screens.
float buttonsRowY() {
    if (GameViewHelper::isAspectRatioWidePortrait()) {
        return 135.0f;
    }
#ifdef __ANDROID__
    return 243.0f;
#else
    return 270.0f;
#endif
}

} // namespace

void ClearLayer::preloadFont() {
    nimbus::FontCache::getInstance().preloadTrueTypeFace(FONT);
}

nimbus::Scene* ClearLayer::sceneWithResult(int stage, long long score, bool cleared) {
    nimbus::Scene* scene = nimbus::Scene::create();
    ClearLayer* layer = createWithResult(stage, score, cleared);
    if (!scene || !layer) {
        return nullptr;
    }
    scene->addChild(layer, 1, 1);
    return scene;
}

ClearLayer* ClearLayer::createWithResult(int stage, long long score, bool cleared) {
    auto* layer = new ClearLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->initWithResult(stage, score, cleared));
}

bool ClearLayer::initWithResult(int stage, long long score, bool cleared) {
    if (!nimbus::Node::init()) {
        return false;
    }
    stage_ = stage;
    score_ = score;
    clear_ = cleared;
    window_ = director().getWinSize();
    centre_ = nimbus::Vec2(window_.width / 2.0f, window_.height / 2.0f);
    buttonScale_ = GameViewHelper::isAspectRatioWidePortrait() ? 0.9f : 1.0f;

    if (nimbus::Sprite* back = nimbus::Sprite::createWithSpriteFrameName("new/ending_back.png")) {
        const nimbus::Vec2 rate = GameViewHelper::getBGScaleRate();
        back->setPosition(centre_);
        back->setScale(rate.x, rate.y);
        addChild(back, TAG_BACK, TAG_BACK);
    }

    const float buttonsY = buttonsRowY();
    buildButtons(buttonsY);
    const MenuItemSpriteFrame* retry = getButton(TAG_RETRY_BUTTON);
    const float buttonsTop = buttonsY + (retry ? retry->getBoundingBox().size.height : 0.0f);
    const nimbus::Rect detail = buildDetailPanel(buttonsTop);

    if (nimbus::LayerColor* group =
            buildScoreGroup(score_, "今回の結果", 48.0f, 28.0f, 0.0f,
                            {TAG_SCORE_TITLE, TAG_SCORE_NUMBER, TAG_SCORE_PERCENT})) {
        const float width = group->getContentSize().width;
        group->setPosition(VisibleRect::center().x - width / 2.0f, detail.getMinY());
        addChild(group, TAG_SCORE_GROUP, TAG_SCORE_GROUP);
    }
    const std::int64_t best = GameScene::getBestPoint(GameModeNormal, stage_, 1);
    if (nimbus::LayerColor* group =
            buildScoreGroup(best, "BEST", 30.0f, 18.0f, 2.5f,
                            {TAG_BEST_TITLE, TAG_BEST_NUMBER, TAG_BEST_PERCENT})) {
        const float width = group->getContentSize().width;
        group->setPosition(window_.width - width - 10.0f, detail.getMinY());
        addChild(group, TAG_BEST_GROUP, TAG_BEST_GROUP);
    }

    if (nimbus::Sprite* badge =
            nimbus::Sprite::createWithSpriteFrameName("new/ending_newrecord.png")) {
        badge->setPosition(detail.size.width * 0.7f,
                           detail.getMaxY() - badge->getContentSize().height * 0.35f);
        badge->setScale(0.8f);
        badge->setVisible(false);
        addChild(badge, TAG_NEW_RECORD, TAG_NEW_RECORD);
    }

    buildStageSelectButton(detail);
    return true;
}

void ClearLayer::buildButtons(float buttonsY) {
    nimbus::Menu* menu = nimbus::Menu::create();
    const std::array<MenuItemSpriteFrame*, 3> buttons = {
        makeButton("new/ending_btn_title.png", TAG_TITLE_BUTTON,
                   [this](nimbus::Ref* sender) { titleTouched(sender); }),
        makeButton("new/ending_btn_retry.png", TAG_RETRY_BUTTON,
                   [this](nimbus::Ref* sender) { retryTouched(sender); }),
        makeButton("new/ending_btn_twitter.png", TAG_TWITTER_BUTTON,
                   [this](nimbus::Ref* sender) { twitterTouched(sender); }),
    };
    for (MenuItemSpriteFrame* button : buttons) {
        if (button) {
            button->setAnchorPoint({0.5f, 0.0f});
            button->setScale(buttonScale_);
            menu->addChild(button);
        }
    }
    menu->alignItemsHorizontally(20.0f);
    menu->setPosition(centre_.x, buttonsY);
    addChild(menu, TAG_MENU, TAG_MENU);
}

nimbus::Rect ClearLayer::buildDetailPanel(float buttonsTop) {
    nimbus::Sprite* panel = nimbus::Sprite::createWithSpriteFrameName("new/ending_detailback.png");
    if (!panel) {
        return nimbus::Rect(centre_.x, window_.height - 110.0f, 0.0f, 0.0f);
    }
    const float height = panel->getContentSize().height;
    float bottom = window_.height - 110.0f - height;
    // Never over the buttons on short screens.
    if (bottom < buttonsTop) {
        bottom = buttonsTop + 15.0f;
    }
    panel->setPosition(centre_.x, bottom + height / 2.0f);
    addChild(panel, TAG_DETAIL, TAG_DETAIL);
    return panel->getBoundingBox();
}

nimbus::LayerColor* ClearLayer::buildScoreGroup(std::int64_t score, const char* title,
                                                float numberSize, float percentSize,
                                                float titleRaise, GroupTags tags) {
    nimbus::Label* number = makeLabel(std::to_string(static_cast<long long>(score / 100)),
                                      numberSize, nimbus::TextHAlignment::RIGHT, {0.0f, 0.1f});
    nimbus::Label* percent =
        makeLabel("%", percentSize, nimbus::TextHAlignment::LEFT, {0.0f, 0.1f});
    nimbus::Label* heading = makeLabel(title, 18.0f, nimbus::TextHAlignment::CENTER, {0.5f, 0.5f});
    if (!number || !percent || !heading) {
        return nullptr;
    }
    const nimbus::Size numberSizeBox = number->getContentSize();
    const float width = numberSizeBox.width + percent->getContentSize().width;
    nimbus::LayerColor* group =
        nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, 0), width, numberSizeBox.height);
    percent->setPosition(numberSizeBox.width, numberSizeBox.height * 0.1f);
    number->setPosition(0.0f, 0.0f);
    heading->setPosition(width / 2.0f, numberSizeBox.height + titleRaise);
    group->addChild(heading, tags.title, tags.title);
    group->addChild(number, tags.number, tags.number);
    group->addChild(percent, tags.percent, tags.percent);
    return group;
}

void ClearLayer::buildStageSelectButton(const nimbus::Rect& detail) {
    MenuItemSpriteFrame* title = getButton(TAG_TITLE_BUTTON);
    const char* frame = "new/ending_btn_stageselect.png";
    MenuItemSpriteFrame* select = MenuItemSpriteFrame::create(
        frame, frame, frame, [this](nimbus::Ref* sender) { stageSelectTouched(sender); });
    if (!title || !select) {
        return;
    }
    for (nimbus::Node* image : {select->getSelectedImage(), select->getDisabledImage()}) {
        if (image) {
            image->setColor(nimbus::Color3B::GRAY);
        }
    }
    nimbus::Rect box = title->getBoundingBox();
    box.origin = title->getParent()->convertToWorldSpace(box.origin);
    const float selectHeight = select->getContentSize().height * title->getScale();
    const float gap = detail.getMinY() - box.getMinY();
    const float need = box.size.height + selectHeight + 10.0f;
    float fit = 1.0f;
    float spacing = 0.0f;
    if (need > gap) {
        fit = std::min(gap / need, 1.0f);
        spacing = fit * 5.0f;
    } else {
        spacing = (gap - box.size.height - selectHeight) / 2.0f;
    }
    spacing = std::min(spacing, 10.0f);

    title->setScale(fit);
    select->setScale(fit);
    const float newHeight = select->getContentSize().height * fit;
    select->setPosition(box.getMidX(),
                        box.getMinY() + fit * box.size.height + spacing + newHeight / 2.0f);
    nimbus::Menu* menu = nimbus::Menu::create(select);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, TAG_STAGE_SELECT_MENU, TAG_STAGE_SELECT_MENU);
}

nimbus::Label* ClearLayer::groupLabel(int groupTag, int labelTag) const {
    const nimbus::Node* group = getChildByTag(groupTag);
    return group ? dynamic_cast<nimbus::Label*>(group->getChildByTag(labelTag)) : nullptr;
}

nimbus::Label* ClearLayer::getScoreTitleLabel() const {
    return groupLabel(TAG_SCORE_GROUP, TAG_SCORE_TITLE);
}
nimbus::Label* ClearLayer::getScoreLabel() const {
    return groupLabel(TAG_SCORE_GROUP, TAG_SCORE_NUMBER);
}
nimbus::Label* ClearLayer::getScorePtLabel() const {
    return groupLabel(TAG_SCORE_GROUP, TAG_SCORE_PERCENT);
}
nimbus::Label* ClearLayer::getBestTitleLabel() const {
    return groupLabel(TAG_BEST_GROUP, TAG_BEST_TITLE);
}
nimbus::Label* ClearLayer::getBestLabel() const {
    return groupLabel(TAG_BEST_GROUP, TAG_BEST_NUMBER);
}
nimbus::Label* ClearLayer::getBestPtLabel() const {
    return groupLabel(TAG_BEST_GROUP, TAG_BEST_PERCENT);
}

MenuItemSpriteFrame* ClearLayer::getButton(int tag) const {
    const nimbus::Node* menu = getChildByTag(TAG_MENU);
    return menu ? dynamic_cast<MenuItemSpriteFrame*>(menu->getChildByTag(tag)) : nullptr;
}

MenuItemSpriteFrame* ClearLayer::getStageSelectButton() const {
    const nimbus::Node* menu = getChildByTag(TAG_STAGE_SELECT_MENU);
    if (!menu || menu->getChildren().empty()) {
        return nullptr;
    }
    return dynamic_cast<MenuItemSpriteFrame*>(menu->getChildren().front());
}

std::string ClearLayer::levelName(int stage) {
    const int index = std::clamp(stage - 1, 0, static_cast<int>(LEVEL_NAMES.size()) - 1);
    return LEVEL_NAMES[static_cast<std::size_t>(index)];
}

std::string ClearLayer::shareText() const {
    const std::string name = levelName(stage_);
    char message[512];
    if (clear_) {
        std::snprintf(message, sizeof message,
                      "【レベル %s】を制覇した！！\nタップするだけのドキドキアクション！翔雲丸！！",
                      name.c_str());
    } else {
        std::snprintf(
            message, sizeof message,
            "【レベル %s】を %lld%s 進んだ！\nタップするだけのドキドキアクション！翔雲丸！！",
            name.c_str(), static_cast<long long>(score_ / 100), "%");
    }
    return std::string(message) + shareTextTail();
}

void ClearLayer::onEnter() {
    nimbus::Node::onEnter();
    NativeInterface::onSceneEnter(SceneResult);
    const std::int64_t run = score_ / 100;
    const std::int64_t first = GameScene::getBestPoint(GameModeNormal, stage_, 1) / 100;
    const std::int64_t second = GameScene::getBestPoint(GameModeNormal, stage_, 2) / 100;
    if (nimbus::Node* badge = getChildByTag(TAG_NEW_RECORD)) {
        badge->setVisible(run >= 1 && first > second && run >= first);
    }
    if (run < first) {
        return;
    }
    if (!getChildByTag(TAG_PARTICLE)) {
        if (nimbus::ParticleSystem* shower =
                nimbus::ParticleSystem::create(asset_names::ENDING_PARTICLE)) {
            shower->setPosition(VisibleRect::top() + nimbus::Vec2(0.0f, 150.0f));
            addChild(shower, TAG_PARTICLE, TAG_PARTICLE);
        }
    }
    scheduleOnce([this](float dt) { callReviewPopup(dt); }, 1.0f, "review");
}

void ClearLayer::onEnterTransitionDidFinish() {
    nimbus::Node::onEnterTransitionDidFinish();
    SoundManager::getInstance().playBackgroundMusic(asset_names::BGM_RESULT, true);
    const int count = nextSavedCount(PrivateUserDefault::getPlayCount());
    PrivateUserDefault::setPlayCount(count);
    NativeInterface::reportFlurryWithGameCount(count);
    NativeInterface::showInterstitialAdWithCount(count);
}

void ClearLayer::onExit() {
    director().getEventDispatcher().removeEventListenersForTarget(this);
    nimbus::Node::onExit();
}

void ClearLayer::callReviewPopup(float) {
    NativeInterface::showReviewPopup();
}

void ClearLayer::titleTouched(nimbus::Ref* sender) {
    if (auto* button = dynamic_cast<nimbus::MenuItem*>(sender)) {
        button->setEnabled(false);
    }
    SoundManager::getInstance().stopBackgroundMusic();
    playButtonSound();
    NativeInterface::reportFlurryWithEvent("E_TITLE_BUTTON");
    NativeInterface::showInterstitialAdEveryTime();
    if (nimbus::Scene* title = TitleLayer::scene()) {
        director().replaceScene(nimbus::TransitionFade::create(0.8f, title));
    }
}

void ClearLayer::retryTouched(nimbus::Ref*) {
    SoundManager::getInstance().stopBackgroundMusic();
    playButtonSound();
    NativeInterface::reportFlurryWithEvent("E_RETRY_BUTTON");
    gameStart(stage_, false);
}

void ClearLayer::twitterTouched(nimbus::Ref*) {
    playButtonSound();
    NativeInterface::reportFlurryWithEvent("E_TWITTER");
    const std::string text = shareText();
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + (clear_ ? asset_names::CLEAR_SCREENSHOT
                                                               : asset_names::TITLE_SCREENSHOT);
    if (files.isFileExist(path)) {
        NativeInterface::launchTwitterWithImage(text.c_str(), path.c_str());
    } else {
        NativeInterface::launchTwitterWithMessage(text.c_str());
    }
}

void ClearLayer::stageSelectTouched(nimbus::Ref*) {
    if (StageSelectLayer* panel = StageSelectLayer::create(this)) {
        playButtonSound();
        addChild(panel, TAG_STAGE_SELECT, TAG_STAGE_SELECT);
    }
}

void ClearLayer::selectStage(StageSelectLayer*, int stage) {
    NativeInterface::reportFlurryWithEvent("T_GAME_START");
    gameStart(stage, true);
}

void ClearLayer::close(StageSelectLayer*) {
    NativeInterface::onSceneEnter(SceneResult);
}

void ClearLayer::gameStart(int stage, bool loading) {
    if (!loading || !openLoadingToGame(this, TAG_LOADING, stage)) {
        replaceWithGame(stage);
    }
}

} // namespace aerilo
