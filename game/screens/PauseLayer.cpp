#include "screens/PauseLayer.h"

#include "app/RandomHelper.h"
#include "app/VisibleRect.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/MoveTo.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "platform/NativeInterface.h"
#include "play/GameMode.h"
#include "play/PauseDelegate.h"
#include "screens/MenuItemSpriteFrame.h"
#include "screens/MeterSprite.h"
#include "sound/ButtonSound.h"
#include "sound/SoundManager.h"

namespace aerilo {

namespace {

MenuItemSpriteFrame* greyButton(const char* frame, MenuItemSpriteFrame::Callback callback) {
    MenuItemSpriteFrame* item = MenuItemSpriteFrame::create(frame, frame, std::move(callback));
    if (item) {
        item->setSelectedColor(nimbus::Color3B::GRAY);
    }
    return item;
}

nimbus::Sprite* tinted(const char* frame, const nimbus::Color3B& color) {
    nimbus::Sprite* sprite = nimbus::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setColor(color);
    }
    return sprite;
}

} // namespace

PauseLayer* PauseLayer::create(PauseDelegate* delegate, bool loading) {
    auto* layer = new PauseLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init(delegate, nullptr, loading));
}

PauseLayer* PauseLayer::create(std::function<void()> callback, bool loading) {
    auto* layer = new PauseLayer();
    return nimbus::autoreleaseIfInitialized(layer,
                                            layer->init(nullptr, std::move(callback), loading));
}

bool PauseLayer::init(PauseDelegate* delegate, std::function<void()> callback, bool loading) {
    if (!ModalLayer::init()) {
        return false;
    }
    delegate_ = delegate;
    callback_ = std::move(callback);
    nimbus::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        "loading/main_gameimage_loading.plist");

    const nimbus::Size window = nimbus::Director::getInstance().getWinSize();
    addChild(nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, loading ? 208 : 128), window.width,
                                        window.height),
             TAG_DIM, TAG_DIM);
    // An invisible plate that marks where the panel sits.
    nimbus::Vec2 marker(VisibleRect::center().x, window.height * 0.3f);
    if (nimbus::Sprite* plate = nimbus::Sprite::createWithSpriteFrameName("main_pause.png")) {
        plate->setPosition(marker);
        plate->setOpacity(0);
        addChild(plate, TAG_MARKER, TAG_MARKER);
    }
    if (loading) {
        buildLoadingPanel(marker);
    } else {
        buildPausePanel(marker);
    }
    return true;
}

void PauseLayer::buildPausePanel(const nimbus::Vec2& marker) {
    MenuItemSpriteFrame* backToGame = greyButton(
        "main_btn_backgame.png", [this](nimbus::Ref* sender) { restartTouched(sender); });
    MenuItemSpriteFrame* backToTitle =
        greyButton("main_btn_backtitle.png", [this](nimbus::Ref* sender) { titleTouched(sender); });
    if (backToGame && backToTitle) {
        backToGame->setTag(TAG_BACK_TO_GAME);
        backToTitle->setTag(TAG_BACK_TO_TITLE);
        nimbus::Menu* menu = nimbus::Menu::create(backToGame, backToTitle);
        menu->alignItemsHorizontally(15.0f);
        menu->setPosition(marker);
        addChild(menu, TAG_PAUSE_MENU, TAG_PAUSE_MENU);
    }
    if (MenuItemSpriteFrame* maker = greyButton(
            "main_btn_velmor.png", [this](nimbus::Ref* sender) { moreAppsTouched(sender); })) {
        maker->setTag(TAG_MAKER_APPS);
        nimbus::Menu* menu = nimbus::Menu::create(maker);
        menu->setPosition(marker.x, marker.y - maker->getContentSize().height - 10.0f);
        addChild(menu, TAG_MAKER_MENU, TAG_MAKER_MENU);
    }
}

void PauseLayer::buildLoadingPanel(const nimbus::Vec2& marker) {
    const nimbus::Size window = nimbus::Director::getInstance().getWinSize();
    if (MeterSprite* gauge =
            MeterSprite::create("loading_gage_empty.png", "loading_gage_full.png")) {
        gauge->setPosition(VisibleRect::center().x, marker.y);
        gauge->setPercentage(0.0f);
        addChild(gauge, TAG_GAUGE, TAG_GAUGE);
    }
    nimbus::MenuItemSprite* start = nimbus::MenuItemSprite::create(
        nimbus::Sprite::createWithSpriteFrameName("loading_btn_gamestart.png"),
        tinted("loading_btn_gamestart.png", nimbus::Color3B::GRAY),
        tinted("loading_btn_gamestart.png", nimbus::Color3B::GRAY),
        [this](nimbus::Ref* sender) { playTouched(sender); });
    float buttonWidth = 0.0f;
    if (start) {
        start->setTag(TAG_START_BUTTON);
        start->setEnabled(false);
        const nimbus::Size size = start->getContentSize();
        buttonWidth = size.width;
        nimbus::Menu* menu = nimbus::Menu::create(start);
        menu->setPosition(window.width - size.width * 0.55f, marker.y - size.height * 1.3f);
        addChild(menu, TAG_START_MENU, TAG_START_MENU);
    }
    if (nimbus::Sprite* text = nimbus::Sprite::createWithSpriteFrameName("loading_text.png")) {
        const nimbus::Node* menu = getChildByTag(TAG_START_MENU);
        text->setPosition((window.width - buttonWidth * 1.05f) * 0.5f,
                          menu ? menu->getPositionY() : marker.y);
        addChild(text, TAG_LOADING_TEXT, TAG_LOADING_TEXT);
    }
    schedule([this](float dt) { meterUpdate(dt); }, "meterUpdate");
    startMeterAnim();
}

void PauseLayer::startMeterAnim() {
    nimbus::Layer* driver = nimbus::Layer::create();
    driver->setPosition(0.0f, 0.0f);
    addChild(driver, TAG_DRIVER, TAG_DRIVER);

    const float total = static_cast<float>(RandomHelper::getRandInt(40, 50)) * 0.1f;
    float t[7] = {};
    t[1] = static_cast<float>(RandomHelper::getRandInt(5, 20));
    t[2] = static_cast<float>(RandomHelper::getRandInt(20, 40));
    t[3] = static_cast<float>(RandomHelper::getRandInt(5, 20));
    t[4] = static_cast<float>(RandomHelper::getRandInt(5, 20));
    t[5] = static_cast<float>(RandomHelper::getRandInt(5, 20));
    t[6] = static_cast<float>(RandomHelper::getRandInt(20, 40));
    const float p1 = static_cast<float>(RandomHelper::getRandInt(40, 60));
    const float p2 = static_cast<float>(RandomHelper::getRandInt(40, 60));
    const float p3 = static_cast<float>(RandomHelper::getRandInt(20, 30));
    const float timeWeights = t[1] + t[2] + t[3] + t[4] + t[5] + t[6];
    const float progressWeights = p1 + p2 + p3;
    const auto span = [&](float weight) { return total * weight / timeWeights; };

    driver->runAction(nimbus::Sequence::create(
        {nimbus::DelayTime::create(span(t[4])),
         nimbus::MoveTo::create(span(t[1]), {0.0f, 100.0f * p1 / progressWeights}),
         nimbus::DelayTime::create(span(t[5])),
         nimbus::MoveTo::create(span(t[2]), {0.0f, 100.0f * (p1 + p2) / progressWeights}),
         nimbus::DelayTime::create(span(t[6])), nimbus::MoveTo::create(span(t[3]), {0.0f, 100.0f}),
         nimbus::CallFunc::create([this] { prepareDone(); })}));
}

void PauseLayer::meterUpdate(float) {
    const nimbus::Node* driver = getChildByTag(TAG_DRIVER);
    MeterSprite* gauge = getGauge();
    if (driver && gauge) {
        gauge->setPercentage(driver->getPositionY());
    }
}

void PauseLayer::prepareDone() {
    unschedule("meterUpdate");
    if (MeterSprite* gauge = getGauge()) {
        gauge->setPercentage(100.0f);
    }
    if (nimbus::MenuItemSprite* start = getStartButton()) {
        start->setEnabled(true);
    }
    if (nimbus::Node* text = getChildByTag(TAG_LOADING_TEXT)) {
        text->setVisible(false);
    }
}

MeterSprite* PauseLayer::getGauge() const {
    return dynamic_cast<MeterSprite*>(getChildByTag(TAG_GAUGE));
}

nimbus::MenuItemSprite* PauseLayer::getStartButton() const {
    const nimbus::Node* menu = getChildByTag(TAG_START_MENU);
    return menu ? dynamic_cast<nimbus::MenuItemSprite*>(menu->getChildByTag(TAG_START_BUTTON))
                : nullptr;
}

void PauseLayer::restartTouched(nimbus::Ref* sender) {
    SoundManager::getInstance().stopAllSound();
    NativeInterface::onSceneEnter(SceneGame);
    if (delegate_) {
        delegate_->restartTouched();
    }
    menuCloseCallBack(sender);
}

void PauseLayer::titleTouched(nimbus::Ref* sender) {
    SoundManager::getInstance().stopAllSound();
    if (auto* button = dynamic_cast<nimbus::MenuItem*>(sender)) {
        button->setEnabled(false);
    }
    NativeInterface::onSceneEnter(SceneTitle);
    if (delegate_) {
        delegate_->titleTouched();
    }
    NativeInterface::showInterstitialAdEveryTime();
    menuCloseCallBack(sender);
}

void PauseLayer::moreAppsTouched(nimbus::Ref*) {
    if (delegate_) {
        delegate_->moreAppsTouched();
    }
}

void PauseLayer::playTouched(nimbus::Ref*) {
    playButtonSound();
    if (delegate_) {
        delegate_->playTouched();
    }
    if (callback_) {
        callback_();
    }
}

} // namespace aerilo
