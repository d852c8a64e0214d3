#include "play/stage/GamePlayer.h"

#include "assets/AssetNames.h"
#include "nimbus/actions/Animate.h"
#include "nimbus/actions/CallFunc.h"
#include "nimbus/actions/DelayTime.h"
#include "nimbus/actions/FadeOut.h"
#include "nimbus/actions/RemoveSelf.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/actions/Sequence.h"
#include "nimbus/actions/Spawn.h"
#include "nimbus/core/Director.h"
#include "nimbus/events/EventListenerCustom.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapeBox.h"
#include "nimbus/scene/LayerColor.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "play/GameEvents.h"
#include "play/stage/FrameTime.h"
#include "screens/AnimateCreator.h"
#include "sound/PlaySE.h"

#include <cstdio>

namespace aerilo {

namespace {

constexpr float FRAME_DELAY = 0.1f;

const std::vector<std::string> REST_FRAMES{"main_player_down_slow_1.png",
                                           "main_player_down_slow_2.png"};
const std::vector<std::string> RISE_FRAMES{"main_player_down_slow_2.png",
                                           "main_player_down_slow_1.png", "main_player_up_1.png",
                                           "main_player_up_2.png", "main_player_up_3.png"};
const std::vector<std::string> RISING_LOOP_FRAMES{"main_player_up_2.png", "main_player_up_3.png"};
const std::vector<std::string> FALL_FRAMES{
    "main_player_down_slow_1.png", "main_player_down_slow_2.png", "main_player_down_fast_1.png",
    "main_player_down_fast_2.png", "main_player_down_fast_3.png"};
const std::vector<std::string> FALLING_LOOP_FRAMES{"main_player_down_fast_2.png",
                                                   "main_player_down_fast_3.png"};

// The death pattern is itself made from a pattern, so its frame number can be
// filled in by AnimateCreator.
std::string deathPattern() {
    char pattern[64];
    std::snprintf(pattern, sizeof pattern, "main_player_die_%s.png", "%d");
    return pattern;
}

nimbus::EventDispatcher& events() {
    return nimbus::Director::getInstance().getEventDispatcher();
}

} // namespace

GamePlayer* GamePlayer::create() {
    auto* player = new GamePlayer();
    return nimbus::autoreleaseIfInitialized(player, player->init());
}

GamePlayer::~GamePlayer() {
    stopAllActions();
    unscheduleUpdate();
}

bool GamePlayer::init() {
    if (!nimbus::Sprite::init()) {
        return false;
    }
    nimbus::SpriteFrame* rest =
        nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName(REST_FRAME);
    if (!rest) {
        return false;
    }
    setSpriteFrame(rest);
    addCollisionBox();
    setStatus(Stay);
    return true;
}

void GamePlayer::addCollisionBox() {
    const nimbus::Size frame = getContentSize();
    const nimbus::Size box(frame.width * 0.3f, frame.height * 0.5f);
    auto* collision =
        nimbus::LayerColor::create(nimbus::Color4B(0, 0, 0, 0), box.width, box.height);
    if (!collision) {
        return;
    }
    collision->setPosition((frame.width - box.width) * 0.5f, frame.height * 0.3f);
    addChild(collision, 100, COLLISION_NAME);

    // A body that only follows the player; its origin is the anchor point,
    // so the box is offset from there to its own centre.
    const nimbus::Rect placed = collision->getBoundingBox();
    const nimbus::Vec2 centre(placed.getMidX(), placed.getMidY());
    auto* shape = nimbus::PhysicsShapeBox::create(box, nimbus::PhysicsMaterial::DEFAULT,
                                                  centre - getAnchorPointInPoints());
    auto* body = nimbus::PhysicsBody::create();
    if (shape && body) {
        body->setDynamic(false);
        body->addShape(shape);
        addComponent(body);
    }
}

void GamePlayer::setStatus(Status status) {
    switch (status) {
    case Jet:
        if (status_ == Jet) {
            return;
        }
        status_ = Jet;
        jetTime_ = 0.0f;
        jumpAccel_ = 0.0f;
        jumpTopAirWalkRestTime_ = 0.0f;
        return;
    case Die:
        if (status_ == Die) {
            return;
        }
        status_ = Die;
        jumpAccel_ = JUMP_INIT_ACCELL;
        jumpTopAirWalkRestTime_ = 0.5f;
        doDie();
        return;
    case Stay:
        status_ = Stay;
        jumpAccel_ = 0.0f;
        jumpTopAirWalkRestTime_ = 0.0f;
        jetTouch_ = false;
        jetTime_ = 0.0f;
        lastJetSpeedY_ = 0.0f;
        jetSpeedY_ = 0.0f;
        doStay();
        return;
    }
}

void GamePlayer::setRunSpeed(float speed) {
    runSpeed_ = speed > 0.0f ? speed : 1.0f;
}

void GamePlayer::setPlayerEventDipatcher() {
    nimbus::EventDispatcher& dispatcher = events();
    dispatcher.addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::GAME_START, [] {}), this);
    dispatcher.addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::TOUCH_BEGAN,
                          [this](const nimbus::Vec2* point) { onTouchBegan(point != nullptr); }),
        this);
    dispatcher.addEventListenerWithSceneGraphPriority(
        gameEventListener(game_events::TOUCH_ENDED,
                          [this](const nimbus::Vec2* point) { onTouchEnded(point != nullptr); }),
        this);
}

void GamePlayer::onTouchBegan(bool hasPoint) {
    touch_ = true;
    if (hasPoint && status_ != Stay) {
        doPlayerAction();
    }
}

void GamePlayer::onTouchEnded(bool hasPoint) {
    touch_ = false;
    if (hasPoint && status_ == Jet) {
        jetTouch_ = false;
        jetTime_ = 0.0f;
        lastJetSpeedY_ = jetSpeedY_;
        doJet(false);
    }
}

void GamePlayer::doPlayerAction() {
    if (status_ != Jet) {
        return;
    }
    jetTouch_ = true;
    jetTime_ = 0.0f;
    lastJetSpeedY_ = jetSpeedY_;
    doJet(true);
}

void GamePlayer::runLoop(const std::vector<std::string>& frames, int tag) {
    nimbus::Animate* animate = AnimateCreator::createAnimate(frames, FRAME_DELAY);
    nimbus::RepeatForever* loop = animate ? nimbus::RepeatForever::create(animate) : nullptr;
    if (loop) {
        loop->setTag(tag);
        runAction(loop);
    }
}

void GamePlayer::runOnceThenLoop(const std::vector<std::string>& once,
                                 const std::vector<std::string>& loop) {
    stopAllActions();
    nimbus::Animate* animate = AnimateCreator::createAnimate(once, FRAME_DELAY);
    nimbus::Sequence* sequence =
        animate ? nimbus::Sequence::create(
                      {animate, nimbus::CallFunc::create([this, &loop] { runLoop(loop, Jet); })})
                : nullptr;
    if (!sequence) {
        runLoop(loop, Jet);
        return;
    }
    sequence->setTag(Jet);
    runAction(sequence);
}

void GamePlayer::doJet(bool up) {
    if (up) {
        runOnceThenLoop(RISE_FRAMES, RISING_LOOP_FRAMES);
    } else {
        runOnceThenLoop(FALL_FRAMES, FALLING_LOOP_FRAMES);
    }
}

void GamePlayer::doStay() {
    stopAllActions();
    runLoop(REST_FRAMES, Stay);
}

void GamePlayer::doDie() {
    stopAllActions();
    nimbus::Animate* animate = AnimateCreator::createAnimate(
        AnimateCreator::frameNames(deathPattern(), 1, 2), FRAME_DELAY);
    nimbus::RepeatForever* death = animate ? nimbus::RepeatForever::create(animate) : nullptr;
    if (!death) {
        return;
    }
    death->setTag(Die);
    runAction(death);

    // The cloud stays behind where the player was, breaks and fades.
    nimbus::Sprite* cloud = nimbus::Sprite::createWithSpriteFrameName("main_player_die_cloud.png");
    nimbus::Node* parent = getParent();
    if (!cloud || !parent) {
        return;
    }
    cloud->setScale(getScaleX(), getScaleY());
    cloud->setAnchorPoint(getAnchorPoint());
    cloud->setPosition(getPosition());
    parent->addChild(cloud, getLocalZOrder());
    nimbus::Sequence* gameOverLater = nimbus::Sequence::create(
        {nimbus::DelayTime::create(0.2f), PlaySE::create(asset_names::SE_GAME_OVER, false)});
    nimbus::Spawn* breakUp = nimbus::Spawn::create({nimbus::FadeOut::create(0.3f), gameOverLater});
    nimbus::Sequence* sequence = nimbus::Sequence::create(
        {PlaySE::create(asset_names::SE_BREAK, false), nimbus::DelayTime::create(0.1f), breakUp,
         nimbus::RemoveSelf::create()});
    if (sequence) {
        cloud->runAction(sequence);
    }
}

nimbus::Rect GamePlayer::getCollisionRect(bool local) const {
    const nimbus::Rect bounds = getBoundingBox();
    const auto* collision = dynamic_cast<const nimbus::LayerColor*>(getChildByName(COLLISION_NAME));
    if (!collision) {
        return bounds;
    }
    const float scale = getScale();
    const nimbus::Rect box = collision->getBoundingBox();
    const nimbus::Vec2 origin = (local ? nimbus::Vec2::ZERO : bounds.origin) + box.origin * scale;
    return {origin, box.size * scale};
}

void GamePlayer::update(float dt) {
    dt = FrameTime::clamp(dt);
    const float scale = getScale();
    if (status_ == Jet) {
        updateJet(dt, scale);
    } else if (status_ == Die) {
        updateDie(dt, scale);
    }
}

void GamePlayer::updateJet(float dt, float scale) {
    jetTime_ += dt * JET_ACCELL_FACTOR__NORMAL * JET_SPEED_FACTOR;
    // Turning round is quicker than speeding up, whichever way.
    if (jetTouch_) {
        if (jetSpeedY_ < 0.0f) {
            jetTime_ += dt * JET_ACCELL_FACTOR__CHANGE_UP * JET_SPEED_FACTOR;
        }
    } else if (jetSpeedY_ > 0.0f) {
        jetTime_ += dt * JET_ACCELL_FACTOR__CHANGE_DOWN * JET_SPEED_FACTOR;
    }
    jetSpeedY_ = lastJetSpeedY_ + jetTime_ * JET_GRAVITY_Y * (jetTouch_ ? 1.0f : -1.0f);
    setPositionY(getPositionY() + dt * jetSpeedY_ * scale);
}

void GamePlayer::updateDie(float dt, float scale) {
    const float a = dt * JUMP_FACTOR;
    setPositionY(getPositionY() + a * jumpAccel_ * scale);
    const float b = a * JUMP_INIT_ACCELL;
    // At the top of the jump it hovers a moment before falling away.
    if (jumpAccel_ >= 0.0f && jumpAccel_ - b < 0.0f && jumpTopAirWalkRestTime_ > 0.0f) {
        jumpTopAirWalkRestTime_ -= dt * scale;
    } else {
        jumpAccel_ -= b * scale;
    }
    if (jumpAccel_ < JUMP_LIMIT_DOWN_ACCELL * scale) {
        jumpAccel_ = JUMP_LIMIT_DOWN_ACCELL * scale;
    }
}

} // namespace aerilo
