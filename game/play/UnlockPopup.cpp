#include "play/UnlockPopup.h"

#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/EaseIn.h"
#include "nimbus/actions/EaseOut.h"
#include "nimbus/actions/FadeIn.h"
#include "nimbus/actions/FadeOut.h"
#include "nimbus/actions/ScaleTo.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/actions/Spawn.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Menu.h"
#include "screens/MenuItemSpriteFrame.h"
#include "sound/ButtonSound.h"
#include "sound/SoundManager.h"

namespace aerilo {

namespace {
constexpr const char* PICTURE = "main_select_popup.png";
}

UnlockPopup* UnlockPopup::create(std::function<void()> closed) {
    auto* popup = new UnlockPopup();
    return nimbus::autoreleaseIfInitialized(popup, popup->init(std::move(closed)));
}

bool UnlockPopup::init(std::function<void()> closed) {
    if (!ModalLayer::init()) {
        return false;
    }
    closed_ = std::move(closed);
    const nimbus::Size window = nimbus::Director::getInstance().getWinSize();
    addChild(nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, 128), window.width, window.height),
             TAG_DIM, TAG_DIM);

    if (MenuItemSpriteFrame* picture = MenuItemSpriteFrame::create(
            PICTURE, PICTURE, [this](nimbus::Ref* sender) { dismiss(sender); })) {
        picture->setScale(0.1f);
        picture->setOpacity(0);
        picture->runAction(nimbus::Spawn::create(
            {nimbus::EaseOut::create(nimbus::ScaleTo::create(0.3f, 1.0f), 0.3f),
             nimbus::FadeIn::create(0.1f)}));
        addChild(nimbus::Menu::create(picture), TAG_MENU, TAG_MENU);
    }

    // A tap that the picture's menu leaves over also closes the popup.
    auto* listener = nimbus::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](nimbus::Touch*) {
        dismiss(getPicture());
        nimbus::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
        return true;
    };
    nimbus::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

MenuItemSpriteFrame* UnlockPopup::getPicture() const {
    const nimbus::Node* menu = getChildByTag(TAG_MENU);
    if (!menu || menu->getChildren().empty()) {
        return nullptr;
    }
    return dynamic_cast<MenuItemSpriteFrame*>(menu->getChildren().front());
}

void UnlockPopup::dismiss(nimbus::Ref* sender) {
    // The picture's menu and the popup's own listener can both report a tap.
    if (dismissed_) {
        return;
    }
    dismissed_ = true;
    playButtonSound();
    auto* picture = dynamic_cast<MenuItemSpriteFrame*>(sender);
    if (!picture) {
        closed_();
        return;
    }
    picture->setEnabled(false);
    picture->runAction(nimbus::Sequence::create(
        {nimbus::Spawn::create({nimbus::EaseIn::create(nimbus::ScaleTo::create(0.3f, 0.1f), 0.3f),
                                nimbus::Sequence::create({nimbus::DelayTime::create(0.2f),
                                                          nimbus::FadeOut::create(0.1f)})}),
         nimbus::CallFunc::create([this] { removeChildByTag(TAG_DIM, true); }),
         nimbus::DelayTime::create(0.5f), nimbus::CallFunc::create([this] { closed_(); })}));
}

} // namespace aerilo
