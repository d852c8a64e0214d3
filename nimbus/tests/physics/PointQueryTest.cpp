#include "PhysicsFixture.h"
#include "nimbus/physics/PhysicsShapeBox.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace nimbus::test {
namespace {

struct Probe {
    const char* what;
    Vec2 local; // in the node's content box
    bool inside;
};

// Against TRAPEZOID: strictly inside only; edges and vertices are outside.
const Probe PROBES[] = {
    {"centre", {30, 20}, true},
    {"just inside the slanted edge", {69.9f, 20}, true},
    {"just inside the bottom edge", {40, 0.01f}, true},
    {"right of the shape", {90, 20}, false},
    {"left of the shape", {-1, 20}, false},
    {"just outside the slanted edge", {70.1f, 20}, false},
    {"on the bottom edge", {40, 0}, false},
    {"on the left edge", {0, 25}, false},
    {"on the slanted edge", {70, 20}, false},
    {"on the top-right vertex", {60, 40}, false},
    {"on the bottom-left vertex", {0, 0}, false},
};

class PointQueryTest : public PhysicsFixture {
protected:
    // Every probe, asked of the node's shape and of the world, where the node is now.
    void expectProbes(const Node* node, const std::string& context) const {
        const PhysicsShape* shape = firstShapeOf(node);
        for (const Probe& probe : PROBES) {
            const Vec2 worldPoint = node->convertToWorldSpace(probe.local);
            EXPECT_EQ(shape->containsPoint(worldPoint), probe.inside)
                << context << ": " << probe.what;
            EXPECT_EQ(worldFinds(worldPoint, shape), probe.inside)
                << context << ": " << probe.what << " (world query)";
        }
    }
};

TEST_F(PointQueryTest, StrictlyInsideOnlyForShapeAndWorld) {
    Node* node = addOutlinedNode(scene(), {0.5f, 0.5f});
    node->setPosition(100, 150);
    frames(1);
    expectProbes(node, "at rest");
}

struct Pose {
    const char* what;
    Vec2 parentPosition;
    float parentRotation;
    Vec2 position;
    float rotation;
    Vec2 anchor;
};

TEST_F(PointQueryTest, FollowsNodeAndParentMovedAndRotatedSinceTheLastStep) {
    const Pose poses[] = {
        {"moved", {30, -20}, 0, {150, 200}, 0, {0.5f, 0.5f}},
        {"node turned a quarter", {0, 0}, 0, {160, 240}, 90, {0.5f, 0.5f}},
        {"both turned, odd anchor", {40, 60}, 30, {120, 90}, -75, {0.25f, 0.8f}},
        {"parent upside down", {300, 400}, 180, {50, 70}, 45, {1, 0}},
    };
    for (const Pose& pose : poses) {
        Node* parent = Node::create();
        scene()->addChild(parent);
        Node* node = addOutlinedNode(parent, pose.anchor);
        frames(1);
        // Moved after the world last looked, and asked at once.
        parent->setPosition(pose.parentPosition);
        parent->setRotation(pose.parentRotation);
        node->setPosition(pose.position);
        node->setRotation(pose.rotation);
        expectProbes(node, pose.what);

        const PhysicsBody* body = node->getComponent<PhysicsBody>();
        const Vec2 anchorInWorld = node->convertToWorldSpace(node->getAnchorPointInPoints());
        EXPECT_TRUE(body->getPosition().fuzzyEquals(anchorInWorld, 1e-3f)) << pose.what;
        EXPECT_NEAR(
            std::remainder(body->getRotation() - pose.parentRotation - pose.rotation, 360.0f), 0.0f,
            1e-3f)
            << pose.what;
        parent->removeFromParent();
    }
}

TEST_F(PointQueryTest, ManyPointsAtOnceAnswerAsEachOneAlone) {
    Node* node = addOutlinedNode(scene(), {0.5f, 0.5f});
    frames(1);
    // Moved and turned since the world last looked.
    node->setPosition(130, 170);
    node->setRotation(35);
    const PhysicsShape* shape = firstShapeOf(node);
    for (float y = 100; y <= 240; y += 7) {
        for (float x = 60; x <= 200; x += 7) {
            const Vec2 point(x, y);
            EXPECT_EQ(shape->containsAnyPoint(&point, 1), shape->containsPoint(point))
                << x << ", " << y;
        }
    }
    const Vec2 outside[] = {{0, 0}, {300, 300}};
    const Vec2 oneInside[] = {{0, 0}, node->getPosition(), {300, 300}};
    EXPECT_FALSE(shape->containsAnyPoint(outside, 2));
    EXPECT_TRUE(shape->containsAnyPoint(oneInside, 3));
    EXPECT_FALSE(shape->containsAnyPoint(oneInside, 0));
}

TEST_F(PointQueryTest, OffsetMovesTheOutlineInTheBodyFrame) {
    // A node of 40 x 20 anchored in the middle: its body's origin is at the
    // node's position. The square sits at the origin, or its offset from it.
    const Vec2 square[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        const char* what;
        PhysicsShape* shape;
        Vec2 hit;
        Vec2 miss;
    };
    const Case cases[] = {
        {"no offset", PhysicsShapePolygon::create(square, 4), {105, 105}, {85, 95}},
        {"back to the lower-left corner",
         PhysicsShapePolygon::create(square, 4, PhysicsMaterial::DEFAULT, {-20, -10}),
         {85, 95},
         {105, 105}},
        {"box centred on its offset",
         PhysicsShapeBox::create({10, 10}, PhysicsMaterial::DEFAULT, {5, 5}),
         {105, 105},
         {95, 95}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.shape, nullptr) << c.what;
        Node* node = Node::create();
        node->setContentSize({40, 20});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(100, 100);
        PhysicsBody* body = PhysicsBody::create();
        body->setDynamic(false);
        body->addShape(c.shape);
        node->addComponent(body);
        scene()->addChild(node);
        EXPECT_TRUE(c.shape->containsPoint(c.hit)) << c.what;
        EXPECT_FALSE(c.shape->containsPoint(c.miss)) << c.what;
        node->removeFromParent();
    }
}

} // namespace
} // namespace nimbus::test
