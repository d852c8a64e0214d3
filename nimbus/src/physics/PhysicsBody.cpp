#include "nimbus/physics/PhysicsBody.h"

#include "ChipmunkMath.h"
#include "nimbus/base/Log.h"
#include "nimbus/physics/PhysicsShape.h"
#include "nimbus/physics/PhysicsWorld.h"
#include "nimbus/scene/Node.h"

#include <utility>

namespace nimbus {
namespace {

constexpr const char* kTag = "Physics";

} // namespace

PhysicsBody* PhysicsBody::create() {
    auto* body = new PhysicsBody();
    return autoreleaseIfInitialized(body, body->init());
}

bool PhysicsBody::init() {
    // Kinematic until it is in a world and has the mass to be simulated:
    // Chipmunk refuses to step a dynamic body that weighs nothing.
    body_ = cpBodyNewKinematic();
    return body_ != nullptr;
}

PhysicsBody::~PhysicsBody() {
    leaveWorld();
    for (const auto& shape : shapes_) {
        shape->detach();
    }
    if (body_) {
        cpBodyFree(body_);
    }
}

void PhysicsBody::setDynamic(bool dynamic) {
    dynamic_ = dynamic;
    updateChipmunkType();
}

bool PhysicsBody::addShape(PhysicsShape* shape) {
    if (!shape) {
        return false;
    }
    if (shape->getBody()) {
        NIMBUS_LOG_ERROR(kTag, "a shape can belong to one body only");
        return false;
    }
    shapes_.emplace_back(shape);
    shape->attachTo(this, body_);
    if (world_) {
        cpSpaceAddShape(world_->getSpace(), shape->getChipmunkShape());
        updateChipmunkType();
    }
    return true;
}

Vec2 PhysicsBody::getPosition() const {
    followNode();
    return chipmunk_math::toVec2(cpBodyGetPosition(body_));
}

float PhysicsBody::getRotation() const {
    followNode();
    return chipmunk_math::toClockwiseDegrees(cpBodyGetAngle(body_));
}

void PhysicsBody::onAdd(Node* owner) {
    Component::onAdd(owner);
    PhysicsBody* previous = nullptr;
    for (const auto& component : owner->getComponents()) {
        auto* body = dynamic_cast<PhysicsBody*>(component.get());
        if (body && body != this) {
            previous = body;
            break;
        }
    }
    if (previous) {
        owner->removeComponent(previous);
    }
}

void PhysicsBody::onRemove() {
    leaveWorld();
    Component::onRemove();
}

void PhysicsBody::onEnter() {
    joinWorld(PhysicsWorld::of(getOwner()));
}

void PhysicsBody::onExit() {
    leaveWorld();
}

void PhysicsBody::joinWorld(PhysicsWorld* world) {
    if (world == world_) {
        return;
    }
    leaveWorld();
    if (!world) {
        return;
    }
    world_ = world;
    cpSpace* space = world->getSpace();
    cpSpaceAddBody(space, body_);
    placed_ = false;
    followNode();
    for (const auto& shape : shapes_) {
        cpSpaceAddShape(space, shape->getChipmunkShape());
    }
    world->adopt(this);
    updateChipmunkType();
}

void PhysicsBody::leaveWorld() {
    if (!world_) {
        return;
    }
    PhysicsWorld* world = std::exchange(world_, nullptr);
    cpSpace* space = world->getSpace();
    for (const auto& shape : shapes_) {
        cpSpaceRemoveShape(space, shape->getChipmunkShape());
    }
    cpSpaceRemoveBody(space, body_);
    // Out of a world it rests; it starts again from its node when it joins.
    cpBodySetType(body_, CP_BODY_TYPE_KINEMATIC);
    cpBodySetVelocity(body_, cpvzero);
    cpBodySetAngularVelocity(body_, 0.0);
    stepped_ = false;
    world->forget(this);
}

void PhysicsBody::followNode() const {
    const Node* node = getOwner();
    if (!node || !world_) {
        return;
    }
    // Asked for every sample point of every shape, so the unmoved case must
    // cost no more than the transform walk.
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    const Vec2 anchor = node->getAnchorPointInPoints();
    if (placed_ && toWorld == placedTransform_ && anchor == placedAnchor_) {
        return;
    }
    rememberPlacement(toWorld, anchor);
    cpBodySetPosition(body_, chipmunk_math::toChipmunk(toWorld.apply(anchor)));
    cpBodySetAngle(body_, chipmunk_math::chipmunkAngleOf(toWorld));
    // The shapes' world outlines are cached; the query needs them where the
    // body is now, not where the last step left them.
    cpSpaceReindexShapesForBody(world_->getSpace(), body_);
}

void PhysicsBody::moveNodeToBody() {
    Node* node = getOwner();
    if (!node || !isSimulated()) {
        return;
    }
    const Vec2 origin = getPosition();
    float rotation = getRotation();
    Vec2 inParent = origin;
    if (const Node* parent = node->getParent()) {
        const AffineTransform parentToWorld = parent->getNodeToWorldTransform();
        inParent = parentToWorld.inverted().apply(origin);
        rotation -=
            chipmunk_math::toClockwiseDegrees(chipmunk_math::chipmunkAngleOf(parentToWorld));
    }
    node->setRotation(rotation);
    node->setPosition(node->isIgnoreAnchorPointForPosition()
                          ? inParent - node->getAnchorPointInPoints()
                          : inParent);
    // The node as it now stands is where the body is, whatever its rounding:
    // not a move that should set the body back.
    rememberPlacement(node->getNodeToWorldTransform(), node->getAnchorPointInPoints());
}

void PhysicsBody::rememberPlacement(const AffineTransform& toWorld, const Vec2& anchor) const {
    placed_ = true;
    placedTransform_ = toWorld;
    placedAnchor_ = anchor;
}

bool PhysicsBody::isSimulated() const {
    if (!dynamic_ || !world_) {
        return false;
    }
    double mass = 0.0;
    for (const auto& shape : shapes_) {
        mass += cpShapeGetMass(shape->getChipmunkShape());
    }
    return mass > 0.0;
}

void PhysicsBody::updateChipmunkType() {
    if (!world_) {
        return;
    }
    const cpBodyType wanted = isSimulated() ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC;
    stepped_ = wanted == CP_BODY_TYPE_DYNAMIC;
    if (cpBodyGetType(body_) == wanted) {
        return;
    }
    if (wanted == CP_BODY_TYPE_KINEMATIC) {
        // A kinematic body keeps moving by its velocity; this one follows its node.
        cpBodySetVelocity(body_, cpvzero);
        cpBodySetAngularVelocity(body_, 0.0);
    }
    cpBodySetType(body_, wanted);
}

} // namespace nimbus
