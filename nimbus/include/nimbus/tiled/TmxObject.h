#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/tiled/TmxGid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus {

// One object of an object group, its attributes as written: pixels, y down
// from the map's top edge. For a tile object (gid != 0) Tiled puts y at the
// bottom edge of the tile image, for every other object at its top edge. An
// object made from a template holds the template's attributes and properties
// under its own.
struct TmxObject {
    enum class Shape { RECTANGLE, ELLIPSE, POINT, POLYGON, POLYLINE, TEXT };

    // A corner of a polygon or polyline: pixels from the object's (x, y), y down.
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        bool operator==(const Point&) const = default;
    };

    int id = 0;
    std::string name;
    // The `type` attribute, or Tiled's newer `class` when only that is given.
    std::string type;
    // The `class` attribute as written; empty when absent.
    std::string className;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // With its flag bits; 0 for objects that are not tiles.
    std::uint32_t gid = 0;
    // Degrees, clockwise.
    float rotation = 0.0f;
    bool visible = true;
    // Tile objects keep RECTANGLE.
    Shape shape = Shape::RECTANGLE;
    // The corners of a polygon or polyline, in the order written.
    std::vector<Point> points;
    // What a text object says.
    std::string text;
    // The full path of the template it was made from; empty when none.
    std::string templatePath;
    ValueMap properties;

    bool isTile() const { return gid != 0; }
    std::uint32_t tileId() const { return TmxGid::tileId(gid); }

    // "rectangle", "ellipse", "point", "polygon", "polyline" or "text".
    static const char* shapeName(Shape shape);
};

} // namespace nimbus
