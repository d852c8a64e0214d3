#include "nimbus/physics/PhysicsWorld.h"

#include "ChipmunkMath.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShape.h"
#include "nimbus/scene/Node.h"

#include <algorithm>

namespace nimbus {
namespace {

struct PointHits {
    std::vector<PhysicsShape*> shapes;
};

void collectInside(cpShape* shape, cpVect, cpFloat distance, cpVect, void* data) {
    if (distance < -PhysicsShape::EDGE_TOLERANCE) {
        static_cast<PointHits*>(data)->shapes.push_back(
            static_cast<PhysicsShape*>(cpShapeGetUserData(shape)));
    }
}

} // namespace

PhysicsWorld* PhysicsWorld::create() {
    auto* world = new PhysicsWorld();
    return autoreleaseIfInitialized(world, world->init());
}

PhysicsWorld* PhysicsWorld::of(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (auto* world = n->getComponent<PhysicsWorld>()) {
            return world;
        }
    }
    return nullptr;
}

bool PhysicsWorld::init() {
    space_ = cpSpaceNew();
    return space_ != nullptr;
}

PhysicsWorld::~PhysicsWorld() {
    releaseAllBodies();
    if (space_) {
        cpSpaceFree(space_);
    }
}

void PhysicsWorld::step(float dt) {
    // A world of bodies that only follow their nodes has nothing to simulate:
    // every query and every look at a body puts it where its node is first,
    // so placing them all here each frame would be work for nothing.
    if (!hasSimulatedBody()) {
        return;
    }
    bringBodiesToNodes();
    if (!(dt > 0.0f)) {
        return;
    }
    cpSpaceStep(space_, dt);
    for (PhysicsBody* body : bodies_) {
        body->moveNodeToBody();
    }
}

std::vector<PhysicsShape*> PhysicsWorld::queryPoint(const Vec2& worldPoint) {
    bringBodiesToNodes();
    PointHits hits;
    cpSpacePointQuery(space_, chipmunk_math::toChipmunk(worldPoint), 0.0, CP_SHAPE_FILTER_ALL,
                      collectInside, &hits);
    return std::move(hits.shapes);
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    cpSpaceSetGravity(space_, chipmunk_math::toChipmunk(gravity));
}

Vec2 PhysicsWorld::getGravity() const {
    return chipmunk_math::toVec2(cpSpaceGetGravity(space_));
}

void PhysicsWorld::onRemove() {
    releaseAllBodies();
    Component::onRemove();
}

void PhysicsWorld::adopt(PhysicsBody* body) {
    bodies_.push_back(body);
}

void PhysicsWorld::forget(PhysicsBody* body) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsWorld::releaseAllBodies() {
    while (!bodies_.empty()) {
        bodies_.back()->leaveWorld();
    }
}

bool PhysicsWorld::hasSimulatedBody() const {
    return std::any_of(bodies_.begin(), bodies_.end(),
                       [](const PhysicsBody* body) { return body->isSteppedByWorld(); });
}

void PhysicsWorld::bringBodiesToNodes() {
    for (PhysicsBody* body : bodies_) {
        body->followNode();
    }
}

} // namespace nimbus
