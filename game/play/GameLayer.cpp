#include "play/GameLayer.h"

#include "nimbus/base/Value.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/Sprite.h"
#include "play/GameEvents.h"
#include "play/GameScene.h"
#include "play/InputLayer.h"
#include "play/stage/BackGroundLayer.h"
#include "play/stage/StageLayer.h"

#include <cstdio>

namespace aerilo {

GameLayer* GameLayer::create(int stage) {
    auto* layer = new GameLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init(stage));
}

bool GameLayer::init(int stage) {
    if (!nimbus::Node::init()) {
        return false;
    }
    stage_ = stage;
    const nimbus::Director& director = nimbus::Director::getInstance();
    const nimbus::Rect visible(director.getVisibleOrigin(), director.getVisibleSize());
    setContentSize(visible.size);

    // The bars along the bottom and the top edge, over 10 points of each. The
    // maps fill the visible height exactly, so black there would cut the
    // floor's and the ceiling's rows in half; the bars stay, clear, and the
    // rows show whole.
    for (const float y : {visible.getMinY() - 10.0f, visible.getMaxY() - 10.0f}) {
        nimbus::LayerColor* bar =
            nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, 0), visible.size.width, 20.0f);
        bar->setPosition(0.0f, y);
        addChild(bar, BARS_Z);
    }

    float stageScale = 1.0f;
    if (StageLayer* stageLayer = StageLayer::create(stage)) {
        stageLayer->setAnchorPoint(nimbus::Vec2::ZERO);
        addChild(stageLayer, TAG_STAGE, TAG_STAGE);
        stageScale = stageLayer->getStageScale();
    }

    addBackgroundPicture(visible);

    if (BackGroundLayer* back = BackGroundLayer::create(stage, stageScale)) {
        back->setName("back");
        addChild(back, TAG_BACK_LAYERS, TAG_BACK_LAYERS);
    }

    if (InputLayer* input = InputLayer::create()) {
        addChild(input, TAG_INPUT, TAG_INPUT);
        input->setTouchEnabled(true);
        input->setTouchDelegate(this);
    }
    return true;
}

void GameLayer::addBackgroundPicture(const nimbus::Rect& visible) {
    char name[64];
    std::snprintf(name, sizeof name, "main_back_%d/main_back_%d.png", stage_, stage_);
    nimbus::Sprite* picture = nimbus::Sprite::createWithSpriteFrameName(name);
    if (!picture) {
        return;
    }
    // Stretched over the whole visible area.
    const nimbus::Size target(visible.size.width / getScaleX(), visible.size.height / getScaleY());
    const nimbus::Size size = picture->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        picture->setScale(target.width / size.width, target.height / size.height);
    }
    picture->setAnchorPoint(nimbus::Vec2::ZERO);
    picture->setPosition(visible.origin);
    addChild(picture, TAG_BACKGROUND, TAG_BACKGROUND);
}

GameScene* GameLayer::getGameScene() const {
    return dynamic_cast<GameScene*>(getParent());
}

StageLayer* GameLayer::getStageLayer() const {
    return dynamic_cast<StageLayer*>(getChildByTag(TAG_STAGE));
}

InputLayer* GameLayer::getInputLayer() const {
    return dynamic_cast<InputLayer*>(getChildByTag(TAG_INPUT));
}

void GameLayer::gameStart() {
    // Nothing of this layer moves by itself; the update is there for what may.
    scheduleUpdate();
}

void GameLayer::touchBegan(const nimbus::Vec2& point) {
    dispatchForTouch(game_events::TOUCH_BEGAN, point);
}

void GameLayer::touchMoved(const nimbus::Vec2& point) {
    dispatchForTouch(game_events::TOUCH_MOVED, point);
}

void GameLayer::touchEnded(const nimbus::Vec2& point) {
    dispatchForTouch(game_events::TOUCH_ENDED, point);
}

void GameLayer::dispatchForTouch(const GameEvent<nimbus::Vec2>& event, const nimbus::Vec2& point) {
    if (!getStageLayer()) {
        return;
    }
    dispatchGameEvent(event, point);
}

void GameLayer::onEnter() {
    nimbus::Node::onEnter();
    nimbus::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::GAME_END,
                          [this](bool cleared) {
                              if (GameScene* scene = getGameScene()) {
                                  scene->gameEnd(cleared);
                              }
                          }),
        this);
}

void GameLayer::onExit() {
    nimbus::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    nimbus::Node::onExit();
}

} // namespace aerilo
