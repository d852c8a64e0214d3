// The hit bodies of the enemies: each kind's routine adds the polygons of its
// table, mirrored, scaled and moved onto the enemy node.
#include "nimbus/core/Director.h"
#include "nimbus/physics/PhysicsBody.h"
#include "nimbus/physics/PhysicsShapePolygon.h"
#include "play/stage/GameEnemy.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <utility>
#include <vector>

namespace aerilo {

bool GameEnemy::initShape(float scale, EnemyType /*type*/) {
    nimbus::PhysicsBody* body = nimbus::PhysicsBody::create();
    if (!body) {
        return false;
    }
    body->setDynamic(false);
    const float factor = nimbus::Director::getInstance().getContentScaleFactor() / scale;
    // A body that could not be filled is dropped; the enemy keeps its own.
    if (!initShapeOfKind(body, factor)) {
        return false;
    }
    if (auto* former = getComponent<nimbus::PhysicsBody>()) {
        former->removeFromWorld();
    }
    addComponent(body);
    return true;
}

// By the enemy's own kind; stage building passes the same.
bool GameEnemy::initShapeOfKind(nimbus::PhysicsBody* body, float factor) {
    switch (getEnemyType()) {
    case Enemy1:
        return initShape_Enemy1(body, factor);
    case Enemy2:
        return initShape_Enemy2(body, factor);
    case Enemy3:
        return initShape_Enemy3(body, factor);
    case Enemy4:
        return initShape_Enemy4(body, factor);
    case Enemy5_l:
        return initShape_Enemy5_l(body, factor);
    case Enemy5_r:
        return initShape_Enemy5_r(body, factor);
    case Enemy6:
        return initShape_Enemy6(body, factor);
    case Enemy7:
        return initShape_Enemy7(body, factor);
    case Enemy8:
        return initShape_Enemy8(body, factor);
    case Enemy9:
        return initShape_Enemy9(body, factor);
    case Enemy11:
        return initShape_Enemy11(body, factor);
    case Enemy12:
        return initShape_Enemy12(body, factor);
    case Enemy13:
        return initShape_Enemy13(body, factor);
    case Enemy14:
        return initShape_Enemy14(body, factor);
    case Enemy15:
        return initShape_Enemy15(body, factor);
    case Enemy16:
        return initShape_Enemy16(body, factor);
    case Enemy17:
        return initShape_Enemy17(body, factor);
    case Enemy18:
        return initShape_Enemy18(body, factor);
    case Enemy19:
        return initShape_Enemy19(body, factor);
    case Enemy20:
        return initShape_Enemy20(body, factor);
    case Enemy21:
        return initShape_Enemy21(body, factor);
    case Enemy22:
        return initShape_Enemy22(body, factor);
    case Enemy23:
        return initShape_Enemy23(body, factor);
    case Enemy25:
        return initShape_Enemy25(body, factor);
    case Enemy26_l:
        return initShape_Enemy26_l(body, factor);
    case Enemy26_r:
        return initShape_Enemy26_r(body, factor);
    case Enemy27_l:
        return initShape_Enemy27_l(body, factor);
    case Enemy27_r:
        return initShape_Enemy27_r(body, factor);
    case Enemy28:
        return initShape_Enemy28(body, factor);
    default:
        return initShape_Doragon(body, factor);
    }
}

bool GameEnemy::addPhysicsPolygonShape(nimbus::PhysicsBody* body, nimbus::Vec2* vertices, int count,
                                       nimbus::Size imageSize, float factor,
                                       EnemyShapeType shapeType) {
    if (!body) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (isFlippedX()) {
            vertices[i].x = imageSize.width - vertices[i].x;
        }
        if (isFlippedY()) {
            vertices[i].y = imageSize.height - vertices[i].y;
        }
        vertices[i] *= 1.0f / factor;
    }
    // One mirror turns a clockwise polygon round; turn it back.
    if (isFlippedX() != isFlippedY()) {
        for (int i = 0; static_cast<float>(i) < static_cast<float>(count) * 0.5f; ++i) {
            std::swap(vertices[i], vertices[count - 1 - i]);
        }
    }
    // The body's origin is the anchor point; the polygons start at the
    // content box's lower-left corner.
    const nimbus::Vec2 anchor = getAnchorPoint();
    const nimbus::Size content = getContentSize();
    const nimbus::Vec2 offset(-anchor.x * content.width, -anchor.y * content.height);
    nimbus::PhysicsShapePolygon* shape = nimbus::PhysicsShapePolygon::create(
        vertices, count, nimbus::PhysicsMaterial::DEFAULT, offset);
    if (!shape) {
        return false;
    }
    shape->setTag(shapeType);
    return body->addShape(shape);
}

bool GameEnemy::addShapesOf(nimbus::PhysicsBody* body, const EnemyShapeTable& table, float factor) {
    // Mirrored inside the frame the picture is drawn in, as the picture is.
    const nimbus::Size imageSize(static_cast<float>(table.frameWidth()),
                                 static_cast<float>(table.frameHeight()));
    for (std::size_t p = 0; p < table.polygons.size(); ++p) {
        std::vector<nimbus::Vec2> vertices;
        for (const ShapePoint& point : table.placedPolygon(p)) {
            vertices.emplace_back(point.x, point.y);
        }
        if (!addPhysicsPolygonShape(body, vertices.data(), static_cast<int>(vertices.size()),
                                    imageSize, factor,
                                    static_cast<EnemyShapeType>(table.shapeType))) {
            return false;
        }
    }
    return true;
}

bool GameEnemy::initShape_Doragon(nimbus::PhysicsBody* body, float factor) {
    return initShape_Doragon_Shape(body, factor);
}

bool GameEnemy::initShape_Doragon_Shape(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeDoragon(), factor);
}

bool GameEnemy::initShape_Enemy1(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy1(), factor);
}

bool GameEnemy::initShape_Enemy2(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy2(), factor);
}

bool GameEnemy::initShape_Enemy3(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy3(), factor);
}

bool GameEnemy::initShape_Enemy4(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy4(), factor);
}

bool GameEnemy::initShape_Enemy5_l(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy5_l(), factor);
}

bool GameEnemy::initShape_Enemy5_r(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy5_r(), factor);
}

bool GameEnemy::initShape_Enemy6(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy6(), factor);
}

bool GameEnemy::initShape_Enemy7(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy7(), factor);
}

bool GameEnemy::initShape_Enemy8(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy8(), factor);
}

bool GameEnemy::initShape_Enemy9(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy9(), factor);
}

bool GameEnemy::initShape_Enemy11(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy11(), factor);
}

bool GameEnemy::initShape_Enemy12(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy12(), factor);
}

bool GameEnemy::initShape_Enemy13(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy13(), factor);
}

bool GameEnemy::initShape_Enemy14(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy14(), factor);
}

bool GameEnemy::initShape_Enemy15(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy15(), factor);
}

bool GameEnemy::initShape_Enemy16(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy16(), factor);
}

bool GameEnemy::initShape_Enemy17(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy17(), factor);
}

bool GameEnemy::initShape_Enemy18(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy18(), factor);
}

bool GameEnemy::initShape_Enemy19(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy19(), factor);
}

bool GameEnemy::initShape_Enemy20(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy20(), factor);
}

bool GameEnemy::initShape_Enemy21(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy21(), factor);
}

bool GameEnemy::initShape_Enemy22(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy22(), factor);
}

bool GameEnemy::initShape_Enemy23(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy23(), factor);
}

bool GameEnemy::initShape_Enemy25(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy25(), factor);
}

bool GameEnemy::initShape_Enemy26_l(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy26_l(), factor);
}

bool GameEnemy::initShape_Enemy26_r(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy26_r(), factor);
}

bool GameEnemy::initShape_Enemy27_l(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy27_l(), factor);
}

bool GameEnemy::initShape_Enemy27_r(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy27_r(), factor);
}

bool GameEnemy::initShape_Enemy28(nimbus::PhysicsBody* body, float factor) {
    return addShapesOf(body, shapeEnemy28(), factor);
}

} // namespace aerilo
