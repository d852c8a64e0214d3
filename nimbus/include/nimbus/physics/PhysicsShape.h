#pragma once

#include "nimbus/base/Ref.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/physics/PhysicsMaterial.h"

#include <cstddef>

struct cpBody;
struct cpShape;

namespace nimbus {

class PhysicsBody;

// A piece of a body's outline, laid out in the body's frame: its origin is the
// node's anchor point, x and y along the node's axes, in points. A shape belongs
// to at most one body; the Chipmunk shape exists only while it is on one.
class PhysicsShape : public Ref {
public:
    // A point closer than this to an edge counts as on the edge, so that float
    // rounding in the node transforms cannot flip an edge hit either way.
    static constexpr float EDGE_TOLERANCE = 1.0e-3f;

    PhysicsBody* getBody() const { return body_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Fixed at creation, so that a body's mass never changes under it.
    const PhysicsMaterial& getMaterial() const { return material_; }

    // True when `worldPoint` (design points) lies strictly inside the shape
    // where its node is now: a point on an edge or a vertex is outside, and so
    // is every point while the body is not in a world.
    bool containsPoint(const Vec2& worldPoint) const;
    // The same question for many points at once: true when any of them is
    // inside. The node is placed once and the shape's bounding box turns
    // away points far from it, so asking a dozen points costs little more
    // than asking one.
    bool containsAnyPoint(const Vec2* worldPoints, std::size_t count) const;

protected:
    PhysicsShape() = default;
    ~PhysicsShape() override;

    bool initWithMaterial(const PhysicsMaterial& material);

    // The Chipmunk twin of this shape on `body`; the shape frees it on detach.
    virtual cpShape* createChipmunkShape(cpBody* body) const = 0;

private:
    friend class PhysicsBody;

    void attachTo(PhysicsBody* body, cpBody* chipmunkBody);
    void detach();
    cpShape* getChipmunkShape() const { return shape_; }

    PhysicsBody* body_ = nullptr;
    cpShape* shape_ = nullptr;
    PhysicsMaterial material_;
    int tag_ = 0;
};

} // namespace nimbus
