#pragma once

#include <algorithm>
#include <cmath>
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
    // The picture's size in the kind's own terms. A few kinds' polygons reach
    // beyond it; their pictures are drawn in a frame grown to take them in
    // (`frameWidth`, `frameHeight`).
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

    // The frame the kind's picture is drawn in, in whole pixels: the image
    // size, grown to take in the polygons that reach beyond it. A flipped
    // enemy's picture is mirrored inside this frame, so its polygons are
    // mirrored about it too.
    int frameWidth() const { return frameExtent(imageWidth, &ShapePoint::x); }
    int frameHeight() const { return frameExtent(imageHeight, &ShapePoint::y); }

private:
    int frameExtent(float image, float ShapePoint::*axis) const {
        float extent = image;
        for (const ShapePolygon& polygon : polygons) {
            for (const ShapePoint& point : polygon) {
                extent = std::max(extent, point.*axis + offset.*axis);
            }
        }
        return static_cast<int>(std::ceil(extent));
    }
};

} // namespace aerilo
