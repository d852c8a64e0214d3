#include "play/InputLayer.h"

#include "nimbus/core/Director.h"
#include "nimbus/events/EventDispatcher.h"
#include "play/GameScene.h"
#include "play/TouchDelegate.h"

namespace aerilo {

InputLayer* InputLayer::create() {
    auto* layer = new InputLayer();
    return nimbus::autoreleaseIfInitialized(layer, layer->init());
}

bool InputLayer::init() {
    if (!nimbus::Layer::init()) {
        return false;
    }
    startSent_ = false;
    status_ = TouchNone;
    lastPoint_ = nimbus::Vec2::ZERO;
    touchEnabled_ = true;
    fingers_.clear();
    lastLift_ = nimbus::Vec2::ZERO;
    return true;
}

void InputLayer::onEnter() {
    nimbus::Layer::onEnter();
    // The listener stays on while touches are disabled, so that a finger
    // lifted meanwhile is still counted off.
    auto* listener = nimbus::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](nimbus::Touch* touch) { return fingerDown(*touch); };
    listener->onTouchMoved = [this](nimbus::Touch* touch) { fingerMoved(*touch); };
    listener->onTouchEnded = [this](nimbus::Touch* touch) { fingerUp(*touch, false); };
    listener->onTouchCancelled = [this](nimbus::Touch* touch) { fingerUp(*touch, true); };
    nimbus::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}

void InputLayer::onExit() {
    nimbus::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    fingers_.clear();
    nimbus::Layer::onExit();
}

void InputLayer::setTouchEnabled(bool enabled) {
    const bool backOn = enabled && !touchEnabled_;
    touchEnabled_ = enabled;
    // While touches were off (a pause) the ends of this layer's fingers went
    // nowhere. If the delegate was last told a finger is down and none is any
    // more, it is told now, as that finger's own end would have told it.
    if (backOn && fingers_.empty() && status_ != TouchNone && isInGame()) {
        sendRelease(lastLift_);
    }
}

bool InputLayer::fingerDown(const nimbus::Touch& touch) {
    // Disabled, the layer takes no new finger, as if it were not there.
    if (!touchEnabled_) {
        return false;
    }
    fingers_.insert(touch.getId());
    return onTouchBegan(touch.getLocation());
}

void InputLayer::fingerMoved(const nimbus::Touch& touch) {
    if (touchEnabled_) {
        onTouchMoved(touch.getLocation());
    }
}

void InputLayer::fingerUp(const nimbus::Touch& touch, bool cancelled) {
    fingers_.erase(touch.getId());
    lastLift_ = touch.getLocation();
    // A cancelled touch changes nothing at once; the status stays as it was.
    if (touchEnabled_ && !cancelled) {
        onTouchEnded(touch.getLocation());
    }
}

GameScene* InputLayer::getGameScene() const {
    nimbus::Node* parent = getParent();
    return parent ? dynamic_cast<GameScene*>(parent->getParent()) : nullptr;
}

bool InputLayer::isInGame() const {
    const GameScene* scene = getGameScene();
    return startSent_ && scene && scene->getIsGameStart() && !scene->getIsGameOver();
}

bool InputLayer::onTouchBegan(const nimbus::Vec2& point) {
    if (isInGame()) {
        if (delegate_) {
            delegate_->touchBegan(point);
        }
        setTouchStatus(point, true);
    }
    // Claimed in every case, so that the release that starts the run comes here.
    return true;
}

void InputLayer::onTouchMoved(const nimbus::Vec2& point) {
    if (!isInGame()) {
        return;
    }
    if (delegate_) {
        delegate_->touchMoved(point);
    }
    setTouchStatus(point, true);
    setTouchMoved(point);
}

void InputLayer::onTouchEnded(const nimbus::Vec2& point) {
    if (isInGame()) {
        sendRelease(point);
        return;
    }
    GameScene* scene = getGameScene();
    if (!startSent_ && scene) {
        startSent_ = true;
        scene->gameStart();
    }
}

void InputLayer::sendRelease(const nimbus::Vec2& point) {
    if (delegate_) {
        delegate_->touchEnded(point);
    }
    setTouchStatus(point, false);
}

void InputLayer::setTouchStatus(const nimbus::Vec2& point, bool touching) {
    const float half = nimbus::Director::getInstance().getWinSize().width * 0.5f;
    const TouchStatus status = !touching ? TouchNone : point.x <= half ? TouchLeft : TouchRight;
    if (delegate_) {
        delegate_->setTouchStatus(status);
    }
    if (status == status_) {
        return;
    }
    status_ = status;
    if (delegate_) {
        delegate_->changeTouchStatus(status);
    }
}

void InputLayer::setTouchMoved(const nimbus::Vec2& point) {
    nimbus::Vec2 delta;
    if (lastPoint_.length() != 0.0f) {
        delta = point - lastPoint_;
    }
    // Not reset when a touch ends: a new touch's first move is measured from
    // where the previous one last moved.
    lastPoint_ = point;
    if (delegate_) {
        delegate_->changeTouchMoved(delta);
    }
}

} // namespace aerilo
