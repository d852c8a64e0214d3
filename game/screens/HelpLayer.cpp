#include "screens/HelpLayer.h"

#include "app/GameViewHelper.h"
#include "app/VisibleRect.h"
#include "assets/AssetNames.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/FadeOut.h"
#include "nimbus/actions/FadeTo.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/Label.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Sprite.h"
#include "platform/NativeInterface.h"
#include "screens/MenuItemSpriteFrame.h"

#include <algorithm>

namespace aerilo {

namespace {
constexpr const char* CLOSE_HINT = "画面をタップするともどります";
} // namespace

HelpLayer* HelpLayer::create() {
    auto* help = new HelpLayer();
    return nimbus::autoreleaseIfInitialized(help, help->init());
}

bool HelpLayer::init() {
    if (!ModalLayer::init()) {
        return false;
    }
    setContentSize(nimbus::Director::getInstance().getWinSize());
    NativeInterface::onSceneEnter(SceneHelp);
    backScene_ = SceneTitle;

    const nimbus::Vec2 centre = VisibleRect::center();
    const nimbus::Vec2 rate = GameViewHelper::getBGScaleRate();
    // The background is the close button, so a tap anywhere closes the page;
    // it keeps the white selected colour and shows no tint while held.
    if (MenuItemSpriteFrame* close = MenuItemSpriteFrame::create("help_back.png", "help_back.png",
                                                                 this, &HelpLayer::closeHelp)) {
        close->setScale(rate.x, rate.y);
        close->setTag(TAG_CLOSE_BUTTON);
        nimbus::Menu* menu = nimbus::Menu::create(close);
        menu->setPosition(centre);
        addChild(menu, TAG_CLOSE_MENU, TAG_CLOSE_MENU);
    }
    if (nimbus::Sprite* page = nimbus::Sprite::createWithSpriteFrameName("help_help.png")) {
        page->setPosition(centre);
        page->setScale(std::min(rate.x, rate.y));
        addChild(page, TAG_PAGE, TAG_PAGE);
        addCloseHint(page->getBoundingBox().getMinY());
    }
    return true;
}

void HelpLayer::addCloseHint(float pageBottom) {
    // Nothing on the page says how to leave it: a line under it, breathing
    // gently, tells a new player that a tap anywhere closes it.
    nimbus::Label* hint = nimbus::Label::createWithTTF(
        CLOSE_HINT, asset_names::FONT_CAPTION, 16.0f, nimbus::Size::ZERO,
        nimbus::TextHAlignment::CENTER, nimbus::TextVAlignment::CENTER);
    if (!hint) {
        return;
    }
    hint->setTextColor(nimbus::Color4B::WHITE);
    hint->enableOutline(nimbus::Color4B(30, 38, 70, 255), 2.0f);
    const nimbus::Rect visible = VisibleRect::getVisibleRect();
    hint->setPosition(visible.getMidX(), (visible.getMinY() + pageBottom) / 2.0f);
    addChild(hint, TAG_HINT, TAG_HINT);
    hint->runAction(nimbus::RepeatForever::create(nimbus::Sequence::create(
        {nimbus::FadeTo::create(0.8f, 110), nimbus::FadeTo::create(0.8f, 255)})));
}

void HelpLayer::closeHelp(nimbus::Ref*) {
    // The page's shorter fade ends first and removes the panel, which stops
    // the menu's fade before it can report a second time.
    if (nimbus::Node* menu = getChildByTag(TAG_CLOSE_MENU)) {
        menu->runAction(
            nimbus::Sequence::create({nimbus::FadeOut::create(0.3f),
                                      nimbus::CallFunc::create(this, &HelpLayer::removeHelp)}));
    }
    if (nimbus::Node* hint = getChildByTag(TAG_HINT)) {
        hint->stopAllActions();
        hint->runAction(nimbus::FadeOut::create(0.2f));
    }
    if (nimbus::Node* page = getChildByTag(TAG_PAGE)) {
        page->runAction(
            nimbus::Sequence::create({nimbus::FadeOut::create(0.2f),
                                      nimbus::CallFunc::create(this, &HelpLayer::removeHelp)}));
    }
}

void HelpLayer::removeHelp() {
    if (getParent() == nullptr) {
        return;
    }
    // The parent may hold the last reference; keep the panel alive until the
    // shell has been told.
    const nimbus::RefPtr<HelpLayer> self(this);
    removeFromParentAndCleanup(true);
    NativeInterface::onSceneEnter(backScene_);
}

} // namespace aerilo
