#pragma once

#include "nimbus/base/AffineTransform.h"
#include "nimbus/base/RefPtr.h"
#include "nimbus/base/Vec2.h"
#include "nimbus/scene/Component.h"

#include <vector>

struct cpBody;

namespace nimbus {

class PhysicsShape;
class PhysicsWorld;

// A rigid body riding on a node: `node->addComponent(PhysicsBody::create())`.
// Its origin is the node's anchor point in world space and its angle the node's
// world rotation (parents included; scale is not applied to the shapes). It is
// in the world of the node's scene while the node is in the running scene.
//
// A non-dynamic body follows its node and nothing moves it. A dynamic body is
// moved by the world's steps (gravity, collisions) and moves its node in turn;
// it needs mass from its shapes' density, and without any it follows its node
// like a non-dynamic one. A node has at most one body: adding another replaces
// it.
class PhysicsBody : public Component {
public:
    static PhysicsBody* create();

    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }

    // The body keeps the shape. False (and nothing changes) for a null shape or
    // one that is already on a body.
    bool addShape(PhysicsShape* shape);
    const std::vector<RefPtr<PhysicsShape>>& getShapes() const { return shapes_; }

    PhysicsWorld* getWorld() const { return world_; }
    // Takes the body out of its world at once; safe at any time, also when it
    // is in none. It stays on its node and joins again when the node next
    // enters the running scene.
    void removeFromWorld() { leaveWorld(); }

    // Where the body is: origin in world space, rotation in clockwise
    // degrees. A body in a world is first brought to its node, as a step or
    // a query would.
    Vec2 getPosition() const;
    float getRotation() const;

    void onAdd(Node* owner) override;
    void onRemove() override;
    void onEnter() override;
    void onExit() override;

protected:
    PhysicsBody() = default;
    ~PhysicsBody() override;

    bool init();

private:
    friend class PhysicsShape;
    friend class PhysicsWorld;

    void joinWorld(PhysicsWorld* world);
    void leaveWorld();
    // Puts the body where its node is, if the node has moved since. Const:
    // the placement is a cache of the node's pose, not a change of the body.
    void followNode() const;
    // After a step: puts the node where the simulation took the body.
    void moveNodeToBody();
    void rememberPlacement(const AffineTransform& toWorld, const Vec2& anchor) const;
    bool isSimulated() const;
    // The world steps it: dynamic and with mass, so Chipmunk's own dynamic.
    bool isSteppedByWorld() const { return stepped_; }
    void updateChipmunkType();

    cpBody* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    std::vector<RefPtr<PhysicsShape>> shapes_;
    bool dynamic_ = true;
    bool stepped_ = false;
    // The node as it stood when the body was last put in its place.
    mutable bool placed_ = false;
    mutable AffineTransform placedTransform_;
    mutable Vec2 placedAnchor_;
};

} // namespace nimbus
