#include "play/stage/GameObject.h"

#include "assets/AssetNames.h"
#include "nimbus/actions/CatmullRomTo.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/MoveBy.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/RotateBy.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/core/Director.h"
#include "play/stage/BoundedPropertyReader.h"
#include "sound/SoundManager.h"

#include <cmath>
#include <string>
#include <vector>

namespace aerilo {

namespace {

// The scheduler's key of the delayed start, so leaving the scene can cancel it.
const std::string START_KEY = "GameObject.doSubAction";

constexpr const char* APPROACH_SOUND = asset_names::SE_MISSILE;
// The approach sound starts this far (in screen widths) beyond the right edge.
constexpr float APPROACH_DISTANCE = 0.2f;

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float RADIANS_PER_DEGREE = 0.017453292f;

bool isActionType(int value) {
    switch (value) {
    case GameObject::MoveByRepeat:
    case GameObject::MoveByOnce:
    case GameObject::RollingPath:
    case GameObject::MoveByLoop:
    case GameObject::MoveByList:
    case GameObject::RotateByRepeat:
    case GameObject::RotateByLoop:
        return true;
    default:
        return false;
    }
}

// The moving scripts may spin on top; the rotating ones may not.
bool canSpin(GameObject::ActionType type) {
    return type == GameObject::MoveByRepeat || type == GameObject::MoveByOnce ||
           type == GameObject::RollingPath || type == GameObject::MoveByLoop ||
           type == GameObject::MoveByList;
}

std::string moveKey(int step, const char* field) {
    return "ActionMove[" + std::to_string(step) + "]" + field;
}

// A move list holds no more steps than this (the longest in use has 4), so a
// count from the map can never make the list grow without end.
constexpr int MAX_MOVE_STEPS = 32;
constexpr const char* MOVE_FIELDS[] = {"DelayTime", "Duration", "PositionX", "PositionY"};

// The last step, up to MAX_MOVE_STEPS, that has any of its keys; a step in
// between without keys reads as a step of zeros.
int lastMoveStep(const nimbus::ValueMap& properties) {
    int last = 0;
    for (int step = 1; step <= MAX_MOVE_STEPS; ++step) {
        for (const char* field : MOVE_FIELDS) {
            if (properties.contains(moveKey(step, field))) {
                last = step;
                break;
            }
        }
    }
    return last;
}

// A circle step of more than a whole turn gives the same single point.
constexpr int MAX_CIRCLE_STEP = 360;

// One round of steps, repeated until stopped.
nimbus::ActionInterval* forever(const std::vector<nimbus::FiniteTimeAction*>& steps) {
    nimbus::Sequence* round = nimbus::Sequence::create(steps);
    return round ? nimbus::RepeatForever::create(round) : nullptr;
}

} // namespace

GameObject::~GameObject() {
    if (nimbus::Director::hasInstance()) {
        unscheduleUpdate();
    }
}

bool GameObject::init(float scale) {
    if (!nimbus::Sprite::init()) {
        return false;
    }
    objectScale_ = scale;
    return true;
}

void GameObject::initProperty() {
    actionFirstDelayTime_ = 0.0f;
    actionWait2DelayTime_ = 0.0f;
    actionEndDelayTime_ = 0.0f;
    actionType_ = None;
    actionDuration_ = 0.0f;
    actionDelayTime_ = 0.0f;
    actionPosition_ = nimbus::Vec2::ZERO;
    actionRollingInc_ = 0;
    actionRotate_ = 0.0f;
    moveByArray_.clear();
    actionRollingDuration_ = 0.0f;
    actionRollingRotate_ = 0.0f;
}

void GameObject::setCustomProperty(const nimbus::ValueMap& properties) {
    initProperty();
    customProperty_ = properties;
    const BoundedPropertyReader read(customProperty_, mapFileName_);

    actionFirstDelayTime_ = read.seconds("ActionFirstDelayTime");
    actionWait2DelayTime_ = read.seconds("ActionWait2DelayTime");
    actionEndDelayTime_ = read.seconds("ActionEndDelayTime");
    const int type = read.choice("ActionType");
    actionType_ = isActionType(type) ? static_cast<ActionType>(type) : None;
    if (type != None && actionType_ == None) {
        read.refuse("ActionType", type, "no script; the object stays still");
    }
    actionDuration_ = read.seconds("ActionDuration");
    actionDelayTime_ = read.seconds("ActionDelayTime");
    const float x = read.points("ActionPositionX");
    const float y = read.points("ActionPositionY");
    actionPosition_ = nimbus::Vec2(x, y) * objectScale_;

    switch (actionType_) {
    case RollingPath:
        actionRollingInc_ = read.whole("ActionRotation", -MAX_CIRCLE_STEP, MAX_CIRCLE_STEP,
                                       "degrees between the circle's points");
        break;
    case MoveByList: {
        const int steps = lastMoveStep(customProperty_);
        const int count = read.whole("ActionMoveCount", 0, steps,
                                     steps == MAX_MOVE_STEPS ? "the most steps a list may have"
                                                             : "the steps the object has");
        for (int step = 1; step <= count; ++step) {
            MoveByArray move;
            move.delayTime = read.seconds(moveKey(step, "DelayTime"));
            move.duration = read.seconds(moveKey(step, "Duration"));
            const float moveX = read.points(moveKey(step, "PositionX"));
            const float moveY = read.points(moveKey(step, "PositionY"));
            move.offset = nimbus::Vec2(moveX, moveY) * objectScale_;
            moveByArray_.push_back(move);
        }
        break;
    }
    case RotateByRepeat: {
        actionRotate_ = read.degrees("ActionRotation");
        const int subType = read.choice("ActionSubType");
        if (subType != PendulumSwing && subType != RotateAndReturn) {
            read.refuse("ActionSubType", subType, "no way back; the pendulum swing taken");
        }
        subTypeRotateByRepeat1_ = subType == RotateAndReturn ? RotateAndReturn : PendulumSwing;
        break;
    }
    case RotateByLoop:
        actionRotate_ = read.degrees("ActionRotation");
        break;
    default:
        break;
    }

    if (canSpin(actionType_)) {
        actionRollingDuration_ = read.seconds("ActionRollingDuration");
        actionRollingRotate_ = read.degrees("ActionRollingRotation");
    }
}

void GameObject::doAction() {
    float delay = actionFirstDelayTime_;
    if (const nimbus::Node* parent = getParent()) {
        delay *= parent->getScale();
    }
    // The latest call decides when the script starts.
    unschedule(START_KEY);
    if (delay <= 0.0f) {
        doSubAction(0.0f);
        return;
    }
    scheduleOnce([this](float dt) { doSubAction(dt); }, delay, START_KEY);
}

nimbus::ActionInterval* GameObject::createMainAction() const {
    using nimbus::DelayTime;
    using nimbus::MoveBy;
    using nimbus::RotateBy;
    const float d = actionDelayTime_;
    const float w = actionWait2DelayTime_;
    const float e = actionEndDelayTime_;
    const float D = actionDuration_;
    const nimbus::Vec2 O = actionPosition_;
    const float R = actionRotate_;

    switch (actionType_) {
    case MoveByRepeat: {
        MoveBy* go = MoveBy::create(D, O);
        return forever(
            {DelayTime::create(d), go, DelayTime::create(w), go->reverse(), DelayTime::create(e)});
    }
    case MoveByOnce:
        return nimbus::Sequence::create({DelayTime::create(d), MoveBy::create(D, O)});
    case RollingPath: {
        // The points lie in the parent's space, so the curve is the absolute
        // form: every round travels the same circle.
        const std::vector<nimbus::Vec2> points = createRollingPointArray();
        if (points.empty()) {
            return nullptr;
        }
        return forever(
            {DelayTime::create(d), nimbus::CatmullRomTo::create(D, points), DelayTime::create(e)});
    }
    case MoveByLoop:
        return forever({DelayTime::create(d), MoveBy::create(D, O), DelayTime::create(e)});
    case MoveByList: {
        if (moveByArray_.empty()) {
            return nullptr;
        }
        std::vector<nimbus::FiniteTimeAction*> steps;
        for (const MoveByArray& move : moveByArray_) {
            steps.push_back(DelayTime::create(move.delayTime));
            steps.push_back(MoveBy::create(move.duration, move.offset));
        }
        return forever(steps);
    }
    case RotateByRepeat: {
        if (subTypeRotateByRepeat1_ == RotateAndReturn) {
            RotateBy* turn = RotateBy::create(D, R);
            return forever({DelayTime::create(d), turn, DelayTime::create(w), turn->reverse(),
                            DelayTime::create(e)});
        }
        // A quarter of the duration for each half-swing: rest to +R/2, back,
        // on to -R/2, and back to rest.
        RotateBy* swing = RotateBy::create(D * 0.25f, R * 0.5f);
        return forever({DelayTime::create(d), swing, DelayTime::create(w * 0.5f), swing->reverse(),
                        swing->reverse(), DelayTime::create(w * 0.5f), swing->clone(),
                        DelayTime::create(e)});
    }
    case RotateByLoop:
        return forever({DelayTime::create(d), RotateBy::create(D, R), DelayTime::create(e)});
    case None:
        return nullptr;
    }
    return nullptr;
}

void GameObject::doSubAction(float) {
    nimbus::ActionInterval* action = createMainAction();
    if (!action) {
        return;
    }
    // A restart: the running script and its spin go first.
    while (getActionByTag(ACTION_TAG)) {
        stopActionByTag(ACTION_TAG);
    }
    unscheduleUpdate();

    action->setTag(ACTION_TAG);
    if (actionType_ == MoveByOnce || actionType_ == MoveByLoop) {
        scheduleUpdate();
    }
    runAction(action);

    if (canSpin(actionType_) && actionRollingRotate_ != 0.0f) {
        nimbus::ActionInterval* spin = nimbus::RepeatForever::create(
            nimbus::RotateBy::create(actionRollingDuration_, actionRollingRotate_));
        spin->setTag(ACTION_TAG);
        runAction(spin);
    }
}

std::vector<nimbus::Vec2> GameObject::createRollingPointArray() const {
    std::vector<nimbus::Vec2> points;
    const int step = actionRollingInc_;
    if (step == 0) {
        return points;
    }
    const nimbus::Vec2 offset = actionPosition_;
    const float radius = offset.length();
    const float phase = std::atan2(offset.y, offset.x) * DEGREES_PER_RADIAN;
    const nimbus::Vec2 centre = getPosition() + offset;
    const auto addPoint = [&](int angle) {
        const float b = (static_cast<float>(angle) - phase) * RADIANS_PER_DEGREE;
        points.push_back(centre + nimbus::Vec2(radius * std::cos(b), radius * std::sin(b)));
    };
    // Forward from 0 below 360, or backward from 360 above 0. The steps stay
    // within the int range: the first one past the end stops the walk.
    if (step > 0) {
        for (int angle = 0; angle < 360; angle += step) {
            addPoint(angle);
        }
    } else {
        for (int angle = 360; angle > 0; angle += step) {
            addPoint(angle);
        }
    }
    return points;
}

void GameObject::onExit() {
    unscheduleAllCallbacks();
    nimbus::Sprite::onExit();
}

void GameObject::update(float) {
    const nimbus::Node* parent = getParent();
    if (!parent) {
        return;
    }
    if (actionType_ == MoveByOnce) {
        if (flagSound_) {
            return;
        }
        const nimbus::Vec2 corner = parent->convertToWorldSpace(getBoundingBox().origin);
        const nimbus::Director& director = nimbus::Director::getInstance();
        const nimbus::Vec2 origin = director.getVisibleOrigin();
        const nimbus::Size size = director.getVisibleSize();
        if (origin.x + size.width + APPROACH_DISTANCE * size.width >= corner.x) {
            flagSound_ = true;
            SoundManager::getInstance().playSound(APPROACH_SOUND);
        }
    } else if (actionType_ == MoveByLoop) {
        const nimbus::Node* holder = parent->getParent();
        if (!holder) {
            return;
        }
        const float height = holder->getContentSize().height;
        const nimbus::Rect box = getBoundingBox();
        if (actionPosition_.y < 0.0f && box.getMaxY() <= 0.0f) {
            setPositionY(getPositionY() + height);
        } else if (actionPosition_.y > 0.0f && box.getMinY() >= height) {
            setPositionY(getPositionY() - height);
        }
    }
}

} // namespace aerilo
