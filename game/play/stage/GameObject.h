#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/scene/Sprite.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nimbus {
class ActionInterval;
}

namespace aerilo {

// A sprite placed from a map object that moves by itself along a short
// script written in the object's custom properties: move back and forth, move
// once, travel a circle, move and wrap over the screen height, follow a list
// of moves, swing or rotate, each with waits, and an optional spin on top.
//
// Made with `init(scale)`, given its properties with `setCustomProperty`, it
// stays still until `doAction`; the script then runs until the object leaves
// the scene. Offsets are in points, already multiplied by the object scale.
// Every number is kept within what a stage can play (see
// BoundedPropertyReader), and a move list to the steps the object has.
class GameObject : public nimbus::Sprite {
public:
    // Which script; the map gives it as one of these flag values.
    enum ActionType : int {
        None = 0,
        MoveByRepeat = 1 << 0,   // by the offset and back, repeated
        MoveByOnce = 1 << 1,     // by the offset once, with an approach sound
        RollingPath = 1 << 2,    // along a circle, repeated
        MoveByLoop = 1 << 3,     // by the offset, repeated, wrapping over the height
        MoveByList = 1 << 4,     // the move list, repeated
        RotateByRepeat = 1 << 5, // rotate and come back, repeated
        RotateByLoop = 1 << 6,   // rotate, repeated
    };

    // How a `RotateByRepeat` object comes back.
    enum ActionSubType_RotateByRepeat1 : int {
        PendulumSwing = 0,   // to both sides of its rest angle
        RotateAndReturn = 1, // one way and back
    };

    // One step of a `MoveByList` script.
    struct MoveByArray {
        float delayTime = 0.0f; // seconds before the step moves
        float duration = 0.0f;  // seconds the move takes
        nimbus::Vec2 offset;    // points, already times the object scale
    };

    // The tag of the script's actions, so a restart can find and stop them.
    static constexpr int ACTION_TAG = 1;

    using nimbus::Sprite::init;
    // An empty sprite (no texture) that keeps `scale`, the stage scale.
    virtual bool init(float scale);
    // Starts the script after its first delay (scaled with the parent).
    virtual void doAction();

    virtual float getObjectScale() const { return objectScale_; }
    virtual nimbus::ValueMap getCustomProperty() const { return customProperty_; }
    // Resets the script and reads it from a copy of `properties`.
    virtual void setCustomProperty(const nimbus::ValueMap& properties);
    // The map file the object comes from, named in what its reading logs;
    // set it before `setCustomProperty`.
    void setMapFileName(std::string name) { mapFileName_ = std::move(name); }

    virtual float getActionFirstDelayTime() const { return actionFirstDelayTime_; }
    virtual void setActionFirstDelayTime(float seconds) { actionFirstDelayTime_ = seconds; }
    virtual float getActionWait2DelayTime() const { return actionWait2DelayTime_; }
    virtual void setActionWait2DelayTime(float seconds) { actionWait2DelayTime_ = seconds; }
    virtual float getActionEndDelayTime() const { return actionEndDelayTime_; }
    virtual void setActionEndDelayTime(float seconds) { actionEndDelayTime_ = seconds; }
    virtual ActionType getActionType() const { return actionType_; }
    virtual ActionSubType_RotateByRepeat1 getSubTypeRotateByRepeat1() const {
        return subTypeRotateByRepeat1_;
    }
    virtual float getActionDuration() const { return actionDuration_; }
    virtual float getActionDelayTime() const { return actionDelayTime_; }
    virtual nimbus::Vec2 getActionPosition() const { return actionPosition_; }
    virtual std::int32_t getActionRollingInc() const { return actionRollingInc_; }
    virtual float getActionRotate() const { return actionRotate_; }
    virtual std::vector<MoveByArray> getMoveByArray() const { return moveByArray_; }
    virtual float getActionRollingDuration() const { return actionRollingDuration_; }
    virtual float getActionRollingRotate() const { return actionRollingRotate_; }
    virtual bool getFlagSound() const { return flagSound_; }

    // Builds and runs the script's actions; `dt` is ignored (the delayed
    // start calls it through a timer).
    void doSubAction(float dt);
    // Clears the script's fields; the rotate sub-type and the sound flag stay.
    void initProperty();
    // The points of the `RollingPath` circle, in the parent's space; empty
    // for a circle step of 0, which has no finite list.
    std::vector<nimbus::Vec2> createRollingPointArray() const;

    // Leaving the scene stops every scheduled function, the delayed start
    // and the per-frame update among them; the actions only pause.
    void onExit() override;
    // Plays the approach sound of `MoveByOnce` and wraps `MoveByLoop`.
    void update(float dt) override;

protected:
    GameObject() = default;
    ~GameObject() override;

private:
    // The script's main action, or nullptr when there is nothing to run.
    nimbus::ActionInterval* createMainAction() const;

    float objectScale_ = 1.0f;
    nimbus::ValueMap customProperty_;
    std::string mapFileName_;
    float actionFirstDelayTime_ = 0.0f;
    float actionWait2DelayTime_ = 0.0f;
    float actionEndDelayTime_ = 0.0f;
    ActionType actionType_ = None;
    ActionSubType_RotateByRepeat1 subTypeRotateByRepeat1_ = PendulumSwing;
    float actionDuration_ = 0.0f;
    float actionDelayTime_ = 0.0f;
    nimbus::Vec2 actionPosition_;
    std::int32_t actionRollingInc_ = 1;
    float actionRotate_ = 0.0f;
    std::vector<MoveByArray> moveByArray_;
    float actionRollingDuration_ = 0.0f;
    float actionRollingRotate_ = 0.0f;
    bool flagSound_ = false;
};

} // namespace aerilo
