#pragma once

#include "play/stage/enemies/EnemyShapeTable.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace aerilo {

// Where an enemy made from a map object stands, worked out without the engine
// the way the stage layer and GameEnemy place it with nodes, in the points of
// the stage layer:
// - the object's box is its map rectangle times the stage scale;
// - the node stands on the box's corner plus its size times the anchor, and
//   turns clockwise by "custom_rotation" (and later by its script) about that
//   point;
// - the picture's frame (`frameWidth` x `frameHeight` pixels) and the hit
//   polygons in it start at the box's lower-left corner, whatever the anchor;
// - a flip mirrors the picture and the polygons inside that frame.
// Header-only and free of the engine, so that the stage checker refuses and
// draws what the game builds; the game's tests hold the game to it.
struct EnemyPlacement {
    // The box: lower-left corner and size, in layer points.
    ShapePoint corner;
    float width = 0.0f;
    float height = 0.0f;
    // "anchor_x", "anchor_y": 0 the box's left or bottom edge, 1 the other.
    ShapePoint anchor{0.5f, 0.5f};
    // The gid's flip bits.
    bool flippedX = false;
    bool flippedY = false;
    // Clockwise degrees.
    float rotation = 0.0f;
    // Picture pixels to layer points: the stage scale over the content scale
    // factor.
    float pointsPerPixel = 0.5f;

    // The node's position, which it turns about.
    ShapePoint position() const {
        return {corner.x + width * anchor.x, corner.y + height * anchor.y};
    }

    // A point of the node's content box, in points from its lower-left
    // corner, where it lies in the layer once the node is turned.
    ShapePoint placed(ShapePoint local) const {
        const ShapePoint pivot = position();
        const double dx = corner.x + local.x - pivot.x;
        const double dy = corner.y + local.y - pivot.y;
        const double turn = -rotation * std::numbers::pi / 180.0;
        return {static_cast<float>(pivot.x + dx * std::cos(turn) - dy * std::sin(turn)),
                static_cast<float>(pivot.y + dx * std::sin(turn) + dy * std::cos(turn))};
    }

    // A point of `table`'s picture, in its pixels from the frame's lower-left
    // corner, mirrored as the flips say inside the frame it is drawn in.
    ShapePoint mirrored(const EnemyShapeTable& table, ShapePoint point) const {
        return {flippedX ? static_cast<float>(table.frameWidth()) - point.x : point.x,
                flippedY ? static_cast<float>(table.frameHeight()) - point.y : point.y};
    }

    // Polygon `index` of `table` where the game's hit body has it in the
    // layer. A single flip reverses the vertices' turn; they are left so.
    ShapePolygon placedPolygon(const EnemyShapeTable& table, std::size_t index) const {
        ShapePolygon polygon = table.placedPolygon(index);
        for (ShapePoint& point : polygon) {
            const ShapePoint pixel = mirrored(table, point);
            point = placed({pixel.x * pointsPerPixel, pixel.y * pointsPerPixel});
        }
        return polygon;
    }

    // The box turned with the node: lower-left, lower-right, upper-right,
    // upper-left, as they were before the turn.
    std::array<ShapePoint, 4> placedBox() const {
        return {placed({0.0f, 0.0f}), placed({width, 0.0f}), placed({width, height}),
                placed({0.0f, height})};
    }
};

} // namespace aerilo
