#pragma once

#include "nimbus/base/Rect.h"
#include "play/stage/GameObject.h"

#include <string>

namespace nimbus {
class PhysicsBody;
} // namespace nimbus

namespace aerilo {

struct EnemyShapeTable;

// An enemy: a stage object that shows one of thirty kinds and ends the run
// when the player touches it. The node itself has no picture: its content
// size and anchor come from the map object, and its child sprite "dummy"
// shows the kind's frame. It carries a static physics body of convex
// polygons traced around that picture, and answers one question for the
// collision step: does the player's rectangle touch one of them?
class GameEnemy : public GameObject {
public:
    // The kinds, numbered as `enemyKinds()` lists them.
    enum EnemyType : int {
        None = 0,
        Doragon = 1,
        Enemy1 = 2,
        Enemy2 = 3,
        Enemy3 = 4,
        Enemy4 = 5,
        Enemy5_l = 6,
        Enemy5_r = 7,
        Enemy6 = 8,
        Enemy7 = 9,
        Enemy8 = 10,
        Enemy9 = 11,
        Enemy11 = 12,
        Enemy12 = 13,
        Enemy13 = 14,
        Enemy14 = 15,
        Enemy15 = 16,
        Enemy16 = 17,
        Enemy17 = 18,
        Enemy18 = 19,
        Enemy19 = 20,
        Enemy20 = 21,
        Enemy21 = 22,
        Enemy22 = 23,
        Enemy23 = 24,
        Enemy25 = 25,
        Enemy26_l = 26,
        Enemy26_r = 27,
        Enemy27_l = 28,
        Enemy27_r = 29,
        Enemy28 = 30,
    };

    // The tag of every hit polygon, after the routine that made it: the
    // kind's number plus 8, the dragon's 1.
    enum EnemyShapeType : int {
        Shape_Doragon = 1,
        Shape_Enemy1 = 10,
        Shape_Enemy2 = 11,
        Shape_Enemy3 = 12,
        Shape_Enemy4 = 13,
        Shape_Enemy5_l = 14,
        Shape_Enemy5_r = 15,
        Shape_Enemy6 = 16,
        Shape_Enemy7 = 17,
        Shape_Enemy8 = 18,
        Shape_Enemy9 = 19,
        Shape_Enemy11 = 20,
        Shape_Enemy12 = 21,
        Shape_Enemy13 = 22,
        Shape_Enemy14 = 23,
        Shape_Enemy15 = 24,
        Shape_Enemy16 = 25,
        Shape_Enemy17 = 26,
        Shape_Enemy18 = 27,
        Shape_Enemy19 = 28,
        Shape_Enemy20 = 29,
        Shape_Enemy21 = 30,
        Shape_Enemy22 = 31,
        Shape_Enemy23 = 32,
        Shape_Enemy25 = 33,
        Shape_Enemy26_l = 34,
        Shape_Enemy26_r = 35,
        Shape_Enemy27_l = 36,
        Shape_Enemy27_r = 37,
        Shape_Enemy28 = 38,
    };

    // nullptr for a type name that is not a kind's (exactly, case and all)
    // or whose frame is not loaded.
    static GameEnemy* createWithEnemyTypeName(float scale, const nimbus::Size& size,
                                              const nimbus::Vec2& anchor,
                                              const std::string& typeName);
    virtual bool initWithEnemyTypeName(float scale, const nimbus::Size& size,
                                       const nimbus::Vec2& anchor, const std::string& typeName);

    virtual EnemyType getEnemyType() const { return enemyType_; }
    // On the node, where they decide how the hit polygons are mirrored (read
    // only while they are built), and on the picture.
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    // The child "dummy" if it is a sprite.
    nimbus::Sprite* getDummy() const;

    // Builds the hit body from the kind's polygons and makes it the enemy's;
    // on failure the enemy keeps the body it had.
    bool initShape(float scale, EnemyType type);
    // Mirrors (about the image size), scales (by 1 / factor) and reorders
    // `vertices` in place, then adds them to `body` as one polygon.
    bool addPhysicsPolygonShape(nimbus::PhysicsBody* body, nimbus::Vec2* vertices, int count,
                                nimbus::Size imageSize, float factor, EnemyShapeType shapeType);

    // The script, and for the dragon its endless flapping.
    void doAction() override;
    // Whether `rect`, in the parent's space, touches one of the hit polygons.
    virtual bool isCollision(const nimbus::Rect& rect);

    // One routine a kind, each adding its table's polygons in order.
    bool initShape_Doragon(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy1(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy2(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy3(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy4(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy5_l(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy5_r(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy6(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy7(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy8(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy9(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy11(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy12(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy13(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy14(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy15(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy16(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy17(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy18(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy19(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy20(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy21(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy22(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy23(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy25(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy26_l(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy26_r(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy27_l(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy27_r(nimbus::PhysicsBody* body, float factor);
    bool initShape_Enemy28(nimbus::PhysicsBody* body, float factor);
    bool initShape_Doragon_Shape(nimbus::PhysicsBody* body, float factor);

protected:
    GameEnemy() = default;

private:
    bool initShapeOfKind(nimbus::PhysicsBody* body, float factor);
    bool addShapesOf(nimbus::PhysicsBody* body, const EnemyShapeTable& table, float factor);

    EnemyType enemyType_ = None;
};

} // namespace aerilo
