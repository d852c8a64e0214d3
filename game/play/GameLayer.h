#pragma once

#include "nimbus/scene/Node.h"
#include "play/GameEvents.h"
#include "play/TouchDelegate.h"

namespace aerilo {

class GameScene;
class InputLayer;
class StageLayer;

// The play field: back to front, the stage's background picture, the drifting
// background layers, the stage layer, the input layer and two black bars. It
// is the input layer's delegate and republishes touches as the custom events
// "touchBegan", "touchMoved" and "touchEnded" for the player.
class GameLayer : public nimbus::Node, public TouchDelegate {
public:
    enum Tag { TAG_BACKGROUND = 1, TAG_BACK_LAYERS = 2, TAG_STAGE = 3, TAG_INPUT = 4 };
    static constexpr int BARS_Z = 5;

    static GameLayer* create(int stage);
    using nimbus::Node::init;
    bool init(int stage);

    virtual int getStageNumber() const { return stage_; }

    GameScene* getGameScene() const;
    StageLayer* getStageLayer() const;
    InputLayer* getInputLayer() const;

    void gameStart();

    void touchBegan(const nimbus::Vec2& point) override;
    void touchMoved(const nimbus::Vec2& point) override;
    void touchEnded(const nimbus::Vec2& point) override;

    // Sends a touch event whose user data is a copy of the point, valid while
    // the event is delivered.
    void dispatchForTouch(const GameEvent<nimbus::Vec2>& event, const nimbus::Vec2& point);

    void onEnter() override;
    void onExit() override;

protected:
    GameLayer() = default;

private:
    void addBackgroundPicture(const nimbus::Rect& visible);

    int stage_ = 0;
};

} // namespace aerilo
