#include "screens/StageSelectLayer.h"

#include "app/VisibleRect.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/View.h"
#include "nimbus/scene/Menu.h"
#include "nimbus/scene/Sprite.h"
#include "platform/NativeInterface.h"
#include "play/GameMode.h"
#include "screens/StageSelectCard.h"
#include "screens/StageSelectLayerDelegate.h"
#include "sound/ButtonSound.h"
#include "sound/SoundManager.h"
#include "store/PrivateUserDefault.h"

#include <algorithm>
#include <array>

namespace aerilo {

namespace {

// Where each stage sits, in button widths and heights from the grid's centre:
// three above, two below between them.
constexpr std::array<nimbus::Vec2, StageSelectLayer::STAGE_COUNT> GRID = {{
    {-1.0f, 0.5f},
    {0.0f, 0.5f},
    {1.0f, 0.5f},
    {-0.5f, -0.5f},
    {0.5f, -0.5f},
}};

// Room left at the top of the screen for the shell's banner.
float headingMargin() {
    const nimbus::Director& director = nimbus::Director::getInstance();
    const nimbus::View* view = director.getView();
    const float scale = view ? view->getScale() : 1.0f;
    return director.getContentScaleFactor() / scale * 50.0f + 5.0f;
}

} // namespace

StageSelectLayer* StageSelectLayer::create(StageSelectLayerDelegate* delegate) {
    auto* layer = new StageSelectLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init(delegate));
}

bool StageSelectLayer::init(StageSelectLayerDelegate* delegate) {
    if (!ModalLayer::init()) {
        return false;
    }
    delegate_ = delegate;
    buildScenery();
    nimbus::Layer* container = nimbus::Layer::create();
    if (!container) {
        return false;
    }
    container->setPosition(VisibleRect::center());
    addChild(container, TAG_CONTAINER, TAG_CONTAINER);
    buildButtons(container);
    return true;
}

void StageSelectLayer::buildScenery() {
    const nimbus::Rect visible = VisibleRect::getVisibleRect();
    if (nimbus::Sprite* back =
            nimbus::Sprite::createWithSpriteFrameName("main_select_back_1.png")) {
        const nimbus::Size size = back->getContentSize();
        back->setPosition(VisibleRect::center());
        back->setScale(visible.size.width / size.width, visible.size.height / size.height);
        addChild(back, TAG_BACKGROUND, TAG_BACKGROUND);
    }
    if (nimbus::Sprite* front =
            nimbus::Sprite::createWithSpriteFrameName("main_select_back_2.png")) {
        front->setAnchorPoint({0.5f, 0.0f});
        front->setPosition(VisibleRect::bottom());
        addChild(front, TAG_FOREGROUND, TAG_FOREGROUND);
    }
    if (nimbus::Sprite* heading =
            nimbus::Sprite::createWithSpriteFrameName("main_select_title.png")) {
        heading->setPosition(visible.getMidX(), visible.getMaxY() - headingMargin() -
                                                    heading->getContentSize().height / 2.0f);
        addChild(heading, TAG_HEADING, TAG_HEADING);
    }
}

void StageSelectLayer::buildButtons(nimbus::Node* container) {
    const float scale =
        std::min(VisibleRect::getVisibleRect().size.height / FULL_SIZE_HEIGHT, 1.0f);
    const int unlocked = PrivateUserDefault::getUnlockedStage();
    nimbus::Rect group;
    nimbus::Menu* stages = nimbus::Menu::create();
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        MenuItemSpriteFrame* button = StageSelectCard::create(
            stage, PrivateUserDefault::getNormalStageBestScore(stage, 1), scale, stage <= unlocked,
            [this](nimbus::Ref* sender) { stageTouched(sender); });
        if (!button) {
            continue;
        }
        const nimbus::Size size = button->getBoundingBox().size;
        const nimbus::Vec2 cell = GRID[static_cast<std::size_t>(stage - 1)];
        button->setPosition((size.width + 5.0f) * cell.x, (size.height + 10.0f) * cell.y);
        group = group.unionWithRect(button->getBoundingBox());
        stages->addChild(button, 0, stage);
    }
    stages->setPosition(0.0f, 0.0f);
    container->addChild(stages, TAG_STAGE_MENU, TAG_STAGE_MENU);

    const char* frame = "main_select_titleback.png";
    if (MenuItemSpriteFrame* back = MenuItemSpriteFrame::create(
            frame, frame, frame, [this](nimbus::Ref* sender) { backTouched(sender); })) {
        for (nimbus::Node* image : {back->getSelectedImage(), back->getDisabledImage()}) {
            if (image) {
                image->setColor(nimbus::Color3B::GRAY);
            }
        }
        const nimbus::Size size = back->getContentSize();
        nimbus::Menu* menu = nimbus::Menu::create(back);
        menu->setPosition(group.getMidX(), group.getMinY() - size.height / 2.0f - 20.0f);
        container->addChild(menu, TAG_BACK_MENU, TAG_BACK_MENU);
        group = group.unionWithRect(nimbus::Rect(menu->getPositionX() - size.width / 2.0f,
                                                 menu->getPositionY() - size.height / 2.0f,
                                                 size.width, size.height));
    }
    // Centre the whole group halfway towards the middle of the screen.
    container->setPositionY(container->getPositionY() -
                            (group.getMinY() + group.size.height / 2.0f) / 2.0f);
}

nimbus::Node* StageSelectLayer::getContainer() const {
    return getChildByTag(TAG_CONTAINER);
}

MenuItemSpriteFrame* StageSelectLayer::getStageButton(int stage) const {
    const nimbus::Node* container = getContainer();
    const nimbus::Node* menu = container ? container->getChildByTag(TAG_STAGE_MENU) : nullptr;
    return menu ? dynamic_cast<MenuItemSpriteFrame*>(menu->getChildByTag(stage)) : nullptr;
}

MenuItemSpriteFrame* StageSelectLayer::getBackButton() const {
    const nimbus::Node* container = getContainer();
    const nimbus::Node* menu = container ? container->getChildByTag(TAG_BACK_MENU) : nullptr;
    if (!menu || menu->getChildren().empty()) {
        return nullptr;
    }
    return dynamic_cast<MenuItemSpriteFrame*>(menu->getChildren().front());
}

void StageSelectLayer::stageTouched(nimbus::Ref* sender) {
    playButtonSound();
    // The panel stays open; the delegate covers it with the loading panel.
    if (auto* button = dynamic_cast<nimbus::MenuItem*>(sender); button && delegate_) {
        delegate_->selectStage(this, button->getTag());
    }
}

void StageSelectLayer::backTouched(nimbus::Ref* sender) {
    playButtonSound();
    auto* button = dynamic_cast<nimbus::MenuItem*>(sender);
    if (!button) {
        return;
    }
    // A second quick press must not reach the delegate again.
    button->setEnabled(false);
    if (delegate_) {
        delegate_->close(this);
    }
    menuCloseCallBack(sender);
}

void StageSelectLayer::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    NativeInterface::onSceneEnter(SceneStageSelect);
}

} // namespace aerilo
