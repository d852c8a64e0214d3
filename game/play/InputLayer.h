#pragma once

#include "nimbus/base/Vec2.h"
#include "nimbus/scene/Layer.h"

#include <set>

namespace nimbus {
class Touch;
}

namespace aerilo {

class GameScene;
class TouchDelegate;

// Turns the screen's touches into calls on a delegate (the game layer) while a
// run is on, and starts the run when the first touch is released.
class InputLayer : public nimbus::Layer {
public:
    // Single bits: no touch held, held on the left half, held on the right half.
    enum TouchStatus { TouchNone = 1, TouchLeft = 2, TouchRight = 4 };

    static InputLayer* create();
    bool init() override;

    virtual TouchDelegate* getTouchDelegate() const { return delegate_; }
    virtual void setTouchDelegate(TouchDelegate* delegate) { delegate_ = delegate; }

    // Touches reach the delegate only while enabled. Switched back on during
    // a run with none of its fingers down any more, the layer reports the
    // release it missed, so that the player does not stay held.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    GameScene* getGameScene() const;
    bool isInGame() const;

    void setTouchStatus(const nimbus::Vec2& point, bool touching);
    void setTouchMoved(const nimbus::Vec2& point);

    TouchStatus getStatus() const { return status_; }

    void onEnter() override;
    void onExit() override;

protected:
    InputLayer() = default;

    bool onTouchBegan(const nimbus::Vec2& point);
    void onTouchMoved(const nimbus::Vec2& point);
    void onTouchEnded(const nimbus::Vec2& point);

private:
    // The engine's touch callbacks: they keep count of this layer's fingers
    // whether or not touches are enabled, and pass them on only when enabled.
    bool fingerDown(const nimbus::Touch& touch);
    void fingerMoved(const nimbus::Touch& touch);
    void fingerUp(const nimbus::Touch& touch, bool cancelled);
    void sendRelease(const nimbus::Vec2& point);

    bool startSent_ = false;
    TouchStatus status_ = TouchNone;
    nimbus::Vec2 lastPoint_;
    TouchDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    // The touches this layer claimed that are still on the screen, and where
    // the last of them left it.
    std::set<int> fingers_;
    nimbus::Vec2 lastLift_;
};

} // namespace aerilo
