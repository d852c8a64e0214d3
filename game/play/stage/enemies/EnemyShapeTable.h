#pragma once

#include <string_view>
#include <vector>

namespace aerilo {

// A vertex of a hit polygon in its kind's picture, in pixels: origin at the
// picture's lower-left corner, x to the right, y up.
struct ShapePoint {
    float x = 0.0f;
    float y = 0.0f;
};

using ShapePolygon = std::vector<ShapePoint>;

// The hit polygons of one enemy kind, as its shape routine adds them to the
// kind's body. Every polygon is convex and lists its vertices clockwise (y
// up); together they cover exactly what looks deadly in the kind's picture.
struct EnemyShapeTable {
    // The routine that adds these polygons, "initShape_Enemy7" and the like.
    std::string_view routine;
    // The routine's `EnemyShapeType`: the tag every one of its shapes gets.
    int shapeType = 0;
    // The picture's size in the kind's own terms: only the axis the polygons
    // are mirrored about when an enemy is flipped. A few kinds reach beyond it
    // (their frames are drawn big enough to show it).
    float imageWidth = 0.0f;
    float imageHeight = 0.0f;
    // Added to every vertex before the polygon is used.
    ShapePoint offset;
    // In the order they are added, as written (before the offset).
    std::vector<ShapePolygon> polygons;

    // Polygon `index` with the offset added: where it lies in the picture.
    ShapePolygon placedPolygon(std::size_t index) const {
        ShapePolygon placed = polygons.at(index);
        for (ShapePoint& point : placed) {
            point.x += offset.x;
            point.y += offset.y;
        }
        return placed;
    }
};

} // namespace aerilo
