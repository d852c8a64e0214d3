#include "screens/TitleLayer.h"

#include "app/CommonFunction.h"
#include "app/GameViewHelper.h"
#include "assets/AssetNames.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/ScaleTo.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/render/ScreenCapture.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/MenuItemToggle.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/TransitionFade.h"
#include "platform/MakerAppsPage.h"
#include "platform/NativeInterface.h"
#include "play/GameMode.h"
#include "play/GameScene.h"
#include "screens/HelpLayer.h"
#include "screens/LoadingToGame.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/ModalLayer.h"
#include "screens/PauseLayer.h"
#include "screens/ShareText.h"
#include "screens/StageSelectLayer.h"
#include "sound/ButtonSound.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"

#include <cstdint>
#include <ctime>

namespace aerilo {

namespace {

int nowInSeconds() {
    return static_cast<int>(std::time(nullptr));
}

MenuItemSpriteFrame* greyButton(const char* frame, TitleLayer* title,
                                void (TitleLayer::*handler)(nimbus::Ref*), int tag) {
    MenuItemSpriteFrame* item = MenuItemSpriteFrame::create(frame, frame, title, handler);
    if (item != nullptr) {
        item->setSelectedColor(nimbus::Color3B::GRAY);
        item->setTag(tag);
    }
    return item;
}

// This button's picture ships as a file of its own, not in an atlas.
nimbus::MenuItemSprite* moreAppsButton(TitleLayer* title) {
    const char* file = "title_btn_moreapps.png";
    nimbus::Sprite* normal = nimbus::Sprite::create(file);
    nimbus::Sprite* selected = nimbus::Sprite::create(file);
    nimbus::Sprite* disabled = nimbus::Sprite::create(file);
    if (normal == nullptr || selected == nullptr || disabled == nullptr) {
        return nullptr;
    }
    selected->setColor(nimbus::Color3B::GRAY);
    nimbus::MenuItemSprite* item =
        nimbus::MenuItemSprite::create(normal, selected, disabled, [title](nimbus::Ref* sender) {
            title->moreAppsTouched(sender);
        });
    if (item != nullptr) {
        item->setTag(TitleLayer::TAG_MORE_APPS);
    }
    return item;
}

nimbus::Menu* rowMenu(nimbus::MenuItem* left, nimbus::MenuItem* right, float padding) {
    std::vector<nimbus::MenuItem*> items;
    for (nimbus::MenuItem* item : {left, right}) {
        if (item != nullptr) {
            items.push_back(item);
        }
    }
    nimbus::Menu* menu = nimbus::Menu::createWithArray(items);
    if (menu != nullptr) {
        menu->alignItemsHorizontally(padding);
    }
    return menu;
}

} // namespace

nimbus::Scene* TitleLayer::scene() {
    return create();
}

TitleLayer* TitleLayer::create() {
    auto* title = new TitleLayer();
    return nimbus::autoreleaseIfInitialized(title, title->init());
}

bool TitleLayer::init() {
    if (!nimbus::Scene::init()) {
        return false;
    }
    windowSize_ = nimbus::Director::getInstance().getWinSize();
    centre_ = nimbus::Vec2(windowSize_.width / 2.0f, windowSize_.height / 2.0f);
    portrait_ = GameViewHelper::isOrientationPortrait();
    // The game is laid out for portrait screens only.
    if (portrait_) {
        buildPortrait();
    }
    return true;
}

void TitleLayer::buildPortrait() {
    const nimbus::Director& director = nimbus::Director::getInstance();
    if (nimbus::Sprite* back = nimbus::Sprite::createWithSpriteFrameName("title_back_1.png")) {
        const nimbus::Vec2 rate = GameViewHelper::getBGScaleRate();
        back->setPosition(centre_);
        back->setScale(rate.x, rate.y);
        addChild(back, TAG_BACK, TAG_BACK);
    }
    if (nimbus::Sprite* front = nimbus::Sprite::createWithSpriteFrameName("title_back_2.png")) {
        front->setPosition(centre_);
        front->setScale(director.getVisibleSize().height / 568.0f);
        addChild(front, TAG_FRONT, TAG_FRONT);
    }
    if (nimbus::Sprite* logo = nimbus::Sprite::createWithSpriteFrameName("title_title.png")) {
        logo->setPosition(windowSize_.width * 0.65f, windowSize_.height * 0.55f);
        const float sx = logo->getScaleX();
        const float sy = logo->getScaleY();
        logo->runAction(nimbus::RepeatForever::create(
            nimbus::Sequence::create({nimbus::ScaleTo::create(0.8f, sx * 0.95f, sy * 0.9f),
                                      nimbus::ScaleTo::create(0.8f, sx, sy)})));
        addChild(logo, TAG_LOGO, TAG_LOGO);
    }

    MenuItemSpriteFrame* start =
        greyButton("title_btn_start.png", this, &TitleLayer::startTouched, TAG_START);
    nimbus::MenuItemSprite* moreApps = moreAppsButton(this);
    MenuItemSpriteFrame* ranking =
        greyButton("title_btn_worldranking.png", this, &TitleLayer::rankingTouched, TAG_RANKING);
    MenuItemSpriteFrame* makerApps = greyButton("title_btn_velmor.png", this,
                                                &TitleLayer::velmorMoreAppsTouched, TAG_MAKER_APPS);
    const float buttonScale = GameViewHelper::isAspectRatioWidePortrait() ? 0.9f : 1.0f;
    for (nimbus::MenuItem* item :
         {static_cast<nimbus::MenuItem*>(start), static_cast<nimbus::MenuItem*>(moreApps),
          static_cast<nimbus::MenuItem*>(ranking), static_cast<nimbus::MenuItem*>(makerApps)}) {
        if (item != nullptr) {
            item->setScale(buttonScale);
        }
    }
    if (nimbus::Menu* menu = rowMenu(start, ranking, 20.0f)) {
        menu->setPosition(windowSize_.width * 0.5f, windowSize_.height * 0.3f);
        addChild(menu, TAG_MAIN_MENU, TAG_MAIN_MENU);
    }
    if (nimbus::Menu* menu = rowMenu(moreApps, makerApps, 20.0f)) {
        menu->setPosition(windowSize_.width * 0.5f, windowSize_.height * 0.17f);
        addChild(menu, TAG_APPS_MENU, TAG_APPS_MENU);
    }
    buildIconMenu();
}

void TitleLayer::buildIconMenu() {
    MenuItemSpriteFrame* speakerOn =
        MenuItemSpriteFrame::create("title_icon_speaker_on.png", "", "");
    MenuItemSpriteFrame* speakerOff =
        MenuItemSpriteFrame::create("title_icon_speaker_off.png", "", "");
    nimbus::MenuItemToggle* sound = nullptr;
    if (speakerOn != nullptr && speakerOff != nullptr) {
        sound = nimbus::MenuItemToggle::createWithCallback(
            [this](nimbus::Ref* sender) { soundTouched(sender); }, speakerOn, speakerOff);
    }
    if (sound != nullptr) {
        sound->setTag(TAG_SOUND);
        const SoundManager& sounds = SoundManager::getInstance();
        sound->setSelectedIndex(sounds.isSoundOff() || sounds.isBackgroundMusicOff() ? 1 : 0);
    }
    MenuItemSpriteFrame* help =
        greyButton("title_icon_help.png", this, &TitleLayer::helpTouched, TAG_HELP);
    MenuItemSpriteFrame* twitter =
        greyButton("title_icon_twitter.png", this, &TitleLayer::twitterTouched, TAG_TWITTER);

    std::vector<nimbus::MenuItem*> icons;
    for (nimbus::MenuItem* item :
         {static_cast<nimbus::MenuItem*>(sound), static_cast<nimbus::MenuItem*>(twitter),
          static_cast<nimbus::MenuItem*>(help)}) {
        if (item != nullptr) {
            icons.push_back(item);
        }
    }
    nimbus::Menu* menu = nimbus::Menu::createWithArray(icons);
    if (menu == nullptr) {
        return;
    }
    menu->alignItemsHorizontally(10.0f);
    // Puts the row's left edge 10 from the window's left when the icons are
    // as wide as one another.
    const float count = 3.0f;
    const float width = twitter != nullptr ? twitter->getBoundingBox().size.width : 0.0f;
    const float height = sound != nullptr ? sound->getBoundingBox().size.height : 0.0f;
    const float top = GameViewHelper::isAspectRatioWidePortrait() ? 30.0f : 60.0f;
    menu->setPosition(((width + 10.0f) * count - 10.0f) * 0.5f + 10.0f,
                      windowSize_.height - height * 0.5f - top);
    addChild(menu, TAG_ICON_MENU, TAG_ICON_MENU);
}

void TitleLayer::onEnter() {
    nimbus::Scene::onEnter();
    NativeInterface::onSceneEnter(SceneTitle);
}

void TitleLayer::onEnterTransitionDidFinish() {
    nimbus::Scene::onEnterTransitionDidFinish();
    setNewBadge();
    SoundManager::getInstance().playBackgroundMusic(asset_names::BGM_TITLE, true);
    if (!nimbus::FileUtils::getInstance().isFileExist(screenshotPath())) {
        captureFirstScreenshot();
    }
}

void TitleLayer::onExit() {
    nimbus::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    nimbus::Scene::onExit();
}

void TitleLayer::captureFirstScreenshot() {
    ModalLayer* blocker = ModalLayer::create();
    if (blocker == nullptr) {
        return;
    }
    addChild(blocker, Z_CAPTURE_BLOCKER);
    // Held by the callback: the title may be gone by the time the frame is drawn.
    const nimbus::RefPtr<ModalLayer> held(blocker);
    nimbus::captureScreen([held](bool, const std::string&) { held->removeFromParent(); },
                          SCREENSHOT_FILE);
}

std::string TitleLayer::screenshotPath() {
    return nimbus::FileUtils::getInstance().getWritablePath() + SCREENSHOT_FILE;
}

bool TitleLayer::isNewBadgeDue(int releaseDate, int lastView, int now) {
    // The difference is taken wide so that a far-off stored time cannot overflow.
    const std::int64_t sinceView = static_cast<std::int64_t>(now) - lastView;
    return lastView < releaseDate || sinceView >= NEW_BADGE_SECONDS;
}

void TitleLayer::setNewBadge() {
    const int release = static_cast<int>(CommonFunction::getEntryReleaseDate());
    const int lastView = PrivateUserDefault::getLastViewDateMoreApps();
    if (!isNewBadgeDue(release, lastView, nowInSeconds()) ||
        getChildByTag(TAG_NEW_BADGE) != nullptr) {
        return;
    }
    nimbus::Node* menu = getChildByTag(portrait_ ? TAG_APPS_MENU : TAG_MAIN_MENU);
    nimbus::Node* button = menu != nullptr ? menu->getChildByTag(TAG_MAKER_APPS) : nullptr;
    if (button == nullptr) {
        return;
    }
    nimbus::Sprite* badge = nimbus::Sprite::createWithSpriteFrameName("title_new.png");
    if (badge == nullptr) {
        return;
    }
    const nimbus::Rect box = button->getBoundingBox();
    const nimbus::Vec2 origin = menu->getPosition();
    badge->setPosition(origin.x + box.getMaxX() - badge->getContentSize().width * 0.25f,
                       origin.y + box.getMaxY());
    addChild(badge, TAG_NEW_BADGE, TAG_NEW_BADGE);
}

void TitleLayer::selectStage(StageSelectLayer*, int stage) {
    NativeInterface::reportFlurryWithEvent("T_GAME_START");
    gameStart(stage);
}

void TitleLayer::close(StageSelectLayer*) {
    NativeInterface::onSceneEnter(SceneTitle);
}

void TitleLayer::gameStart(int stage) {
    openLoadingToGame(this, TAG_LOADING, stage);
}

std::string TitleLayer::shareMessage() {
    return std::string("どこまでいける!?雲に乗って難関ステージを制覇しろ！翔雲丸！！") +
           shareTextTail();
}

void TitleLayer::tweet(const std::string& imagePath) {
    const std::string message = shareMessage();
    if (!imagePath.empty()) {
        NativeInterface::launchTwitterWithImage(message.c_str(), imagePath.c_str());
    } else {
        NativeInterface::launchTwitterWithMessage(message.c_str());
    }
}

void TitleLayer::afterCaptured(bool, const std::string& outputPath) {
    NativeInterface::hideIndicator();
    tweet(outputPath);
}

void TitleLayer::startTouched(nimbus::Ref*) {
    playButtonSound();
    if (StageSelectLayer* select = StageSelectLayer::create(this)) {
        addChild(select, TAG_STAGE_SELECT, TAG_STAGE_SELECT);
    }
}

void TitleLayer::rankingTouched(nimbus::Ref*) {
    playButtonSound();
    NativeInterface::rankingShowLeaderBoard(1);
    NativeInterface::reportFlurryWithEvent("T_WORLD_RANKING");
    NativeInterface::showInterstitialAdEveryTime();
}

void TitleLayer::moreAppsTouched(nimbus::Ref*) {
    playButtonSound();
    NativeInterface::showWallAd();
    NativeInterface::reportFlurryWithEvent("T_RECOMMEND_BUTTON");
}

void TitleLayer::velmorMoreAppsTouched(nimbus::Ref*) {
    playButtonSound();
    MakerAppsPage::open();
    PrivateUserDefault::setLastViewDateMoreApps(nowInSeconds());
    if (nimbus::Node* badge = getChildByTag(TAG_NEW_BADGE)) {
        badge->removeFromParentAndCleanup(true);
    }
    NativeInterface::reportFlurryWithEvent("T_VELMOR_APPS");
}

void TitleLayer::soundTouched(nimbus::Ref* sender) {
    // The toggle has already moved to its new index; no button sound here.
    auto* toggle = dynamic_cast<nimbus::MenuItemToggle*>(sender);
    if (toggle == nullptr) {
        return;
    }
    SoundManager& sounds = SoundManager::getInstance();
    if (toggle->getSelectedIndex() == 0) {
        sounds.setSoundEnable(true);
        sounds.setBackgroundMusicEnable(true);
        sounds.playBackgroundMusic(asset_names::BGM_TITLE, true);
        NativeInterface::reportFlurryWithEvent("T_SOUND_ON");
    } else {
        sounds.setSoundEnable(false);
        sounds.setBackgroundMusicEnable(false);
        sounds.stopBackgroundMusic();
        NativeInterface::reportFlurryWithEvent("T_SOUND_OFF");
    }
}

void TitleLayer::twitterTouched(nimbus::Ref*) {
    playButtonSound();
    NativeInterface::reportFlurryWithEvent("T_TWITTER");
    const std::string path = screenshotPath();
    if (nimbus::FileUtils::getInstance().isFileExist(path)) {
        tweet(path);
        return;
    }
    NativeInterface::showIndicator();
    const nimbus::RefPtr<TitleLayer> self(this);
    nimbus::captureScreen(
        [self](bool succeeded, const std::string& output) {
            self->afterCaptured(succeeded, output);
        },
        SCREENSHOT_FILE);
}

void TitleLayer::helpTouched(nimbus::Ref*) {
    playButtonSound();
    NativeInterface::reportFlurryWithEvent("T_HELP");
    if (HelpLayer* help = HelpLayer::create()) {
        addChild(help, TAG_HELP_LAYER, TAG_HELP_LAYER);
    }
}

} // namespace aerilo
