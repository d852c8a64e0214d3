#include "play/stage/GameEnemy.h"

#include "nimbus/actions/Animate.h"
#include "nimbus/actions/RepeatForever.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShape.h"
#include "nimbus/scene/SpriteFrameCache.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "screens/AnimateCreator.h"

#include <array>
#include <vector>

namespace aerilo {

namespace {

constexpr const char* DUMMY_NAME = "dummy";
constexpr float DRAGON_FRAME_SECONDS = 0.1f;

std::vector<std::string> dragonFrames() {
    std::vector<std::string> names;
    for (int i = 1; i <= DRAGON_FRAME_COUNT; ++i) {
        names.push_back(dragonFrameName(i));
    }
    return names;
}

} // namespace

GameEnemy* GameEnemy::createWithEnemyTypeName(float scale, const nimbus::Size& size,
                                              const nimbus::Vec2& anchor,
                                              const std::string& typeName) {
    auto* enemy = new GameEnemy();
    return nimbus::autoreleaseIfInitialized(
        enemy, enemy->initWithEnemyTypeName(scale, size, anchor, typeName));
}

bool GameEnemy::initWithEnemyTypeName(float scale, const nimbus::Size& size,
                                      const nimbus::Vec2& anchor, const std::string& typeName) {
    std::string frameName;
    if (const EnemyKind* kind = findEnemyKind(typeName)) {
        enemyType_ = static_cast<EnemyType>(kind->type);
        frameName = kind->type == Doragon ? dragonFrameName(1) : std::string(kind->frameName);
    }
    nimbus::SpriteFrame* frame =
        frameName.empty() ? nullptr
                          : nimbus::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame || !GameObject::init(scale)) {
        return false;
    }
    setContentSize(size);
    setAnchorPoint(anchor);
    if (nimbus::Sprite* dummy = nimbus::Sprite::createWithSpriteFrame(frame)) {
        dummy->setName(DUMMY_NAME);
        dummy->setScale(getObjectScale());
        const nimbus::Size box = dummy->getBoundingBox().size;
        // The picture's lower-left corner is the content box's, where the hit
        // polygons start (`addPhysicsPolygonShape`), whatever the anchor: the
        // anchor only says where the node turns and stands, and a picture
        // moved by it would show beside its own polygons.
        dummy->setPosition(box.width * 0.5f, box.height * 0.5f);
        addChild(dummy);
    }
    return true;
}

nimbus::Sprite* GameEnemy::getDummy() const {
    return dynamic_cast<nimbus::Sprite*>(getChildByName(DUMMY_NAME));
}

void GameEnemy::setFlippedX(bool flipped) {
    nimbus::Sprite::setFlippedX(flipped);
    if (nimbus::Sprite* dummy = getDummy()) {
        dummy->setFlippedX(flipped);
    }
}

void GameEnemy::setFlippedY(bool flipped) {
    nimbus::Sprite::setFlippedY(flipped);
    if (nimbus::Sprite* dummy = getDummy()) {
        dummy->setFlippedY(flipped);
    }
}

void GameEnemy::doAction() {
    GameObject::doAction();
    nimbus::Sprite* dummy = getDummy();
    if (!dummy || enemyType_ != Doragon) {
        return;
    }
    nimbus::Animate* flap = AnimateCreator::createAnimate(dragonFrames(), DRAGON_FRAME_SECONDS);
    if (nimbus::RepeatForever* forever = flap ? nimbus::RepeatForever::create(flap) : nullptr) {
        dummy->runAction(forever);
    }
}

bool GameEnemy::isCollision(const nimbus::Rect& rect) {
    const auto* body = getComponent<nimbus::PhysicsBody>();
    const nimbus::Node* parent = getParent();
    if (!body || !parent) {
        return false;
    }
    const float minX = rect.getMinX();
    const float midX = rect.getMidX();
    const float maxX = rect.getMaxX();
    const float minY = rect.getMinY();
    const float midY = rect.getMidY();
    const float maxY = rect.getMaxY();
    const float h = rect.size.height;
    // Corners and edge middles first, then the centre, then the quarter
    // heights of both sides.
    const std::array<nimbus::Vec2, 13> samples{{
        {minX, minY},
        {midX, minY},
        {maxX, minY},
        {minX, maxY},
        {midX, maxY},
        {maxX, maxY},
        {minX, midY},
        {midX, midY},
        {maxX, midY},
        {maxX, minY + 0.25f * h},
        {minX, minY + 0.25f * h},
        {maxX, minY + 0.75f * h},
        {minX, minY + 0.75f * h},
    }};
    std::array<nimbus::Vec2, 13> world;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        world[i] = parent->convertToWorldSpace(samples[i]);
    }
    for (const auto& shape : body->getShapes()) {
        if (shape->containsAnyPoint(world.data(), world.size())) {
            return true;
        }
    }
    return false;
}

} // namespace aerilo
