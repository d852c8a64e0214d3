#pragma once

#include "nimbus/base/Vec2.h"
#include "nimbus/scene/Component.h"

#include <vector>

struct cpSpace;

namespace nimbus {

class Node;
class PhysicsBody;
class PhysicsShape;

// The simulation space of a scene: `scene->addComponent(PhysicsWorld::create())`.
// Bodies of nodes below the scene join it when their nodes enter the running
// scene and leave when they exit. Coordinates are world design points.
//
// Before a step or a query every body is brought to where its node is now, so a
// query made right after a node or its parent moved sees the move.
class PhysicsWorld : public Component {
public:
    static PhysicsWorld* create();
    // The world of the nearest node from `node` up that holds one, or nullptr.
    static PhysicsWorld* of(const Node* node);

    // Advances the simulation; dynamic bodies then move their nodes. A dt that
    // is not positive only brings the bodies to their nodes. Without a body
    // to simulate a step does nothing: the bodies are brought to their nodes
    // when they are asked.
    void step(float dt);

    // The shapes that hold `worldPoint` strictly inside (see
    // PhysicsShape::containsPoint), in no particular order.
    std::vector<PhysicsShape*> queryPoint(const Vec2& worldPoint);

    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;

    // In the order they joined.
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

    void onRemove() override;

protected:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;

    bool init();

private:
    friend class PhysicsBody;

    cpSpace* getSpace() const { return space_; }
    void adopt(PhysicsBody* body);
    void forget(PhysicsBody* body);
    void releaseAllBodies();
    void bringBodiesToNodes();
    bool hasSimulatedBody() const;

    cpSpace* space_ = nullptr;
    std::vector<PhysicsBody*> bodies_;
};

} // namespace nimbus
