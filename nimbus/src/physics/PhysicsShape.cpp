#include "nimbus/physics/PhysicsShape.h"

#include "ChipmunkMath.h"
#include "nimbus/physics/PhysicsBody.h"

namespace nimbus {

PhysicsShape::~PhysicsShape() {
    detach();
}

bool PhysicsShape::initWithMaterial(const PhysicsMaterial& material) {
    material_ = material;
    return true;
}

bool PhysicsShape::containsPoint(const Vec2& worldPoint) const {
    if (!shape_ || !body_ || !body_->getWorld()) {
        return false;
    }
    body_->followNode();
    cpPointQueryInfo info;
    cpShapePointQuery(shape_, chipmunk_math::toChipmunk(worldPoint), &info);
    return info.distance < -EDGE_TOLERANCE;
}

bool PhysicsShape::containsAnyPoint(const Vec2* worldPoints, std::size_t count) const {
    if (!shape_ || !body_ || !body_->getWorld()) {
        return false;
    }
    body_->followNode();
    const cpBB box = cpShapeGetBB(shape_);
    for (std::size_t i = 0; i < count; ++i) {
        const cpVect point = chipmunk_math::toChipmunk(worldPoints[i]);
        if (!cpBBContainsVect(box, point)) {
            continue;
        }
        cpPointQueryInfo info;
        cpShapePointQuery(shape_, point, &info);
        if (info.distance < -EDGE_TOLERANCE) {
            return true;
        }
    }
    return false;
}

void PhysicsShape::attachTo(PhysicsBody* body, cpBody* chipmunkBody) {
    body_ = body;
    shape_ = createChipmunkShape(chipmunkBody);
    cpShapeSetUserData(shape_, this);
    cpShapeSetDensity(shape_, material_.density);
    cpShapeSetElasticity(shape_, material_.restitution);
    cpShapeSetFriction(shape_, material_.friction);
}

void PhysicsShape::detach() {
    if (shape_) {
        cpShapeFree(shape_);
        shape_ = nullptr;
    }
    body_ = nullptr;
}

} // namespace nimbus
