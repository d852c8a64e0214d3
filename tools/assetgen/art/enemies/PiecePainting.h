#pragma once

#include "art/enemies/EnemyCanvas.h"
#include "common/Colour.h"

#include <cstddef>
#include <initializer_list>

namespace aerilo::assetgen::pieces {

// Helpers for kinds painted piece by piece: every hit polygon is a part of
// the creature (a feather, a fin, a ray) and gets its own colour, then the
// whole union gets one bold outline.

// Fills polygon `index` with a vertical gradient over its own height.
void fill(const EnemyCanvas& canvas, std::size_t index, const Colour& top, const Colour& bottom);
// The same for polygons first .. last (inclusive).
void fillRange(const EnemyCanvas& canvas, std::size_t first, std::size_t last, const Colour& top,
               const Colour& bottom);
// Fills polygon `index` with a radial gradient from (cx, cy), polygon space.
void fillRadial(const EnemyCanvas& canvas, std::size_t index, double cx, double cy, double radius,
                const Colour& inner, const Colour& outer);
// Strokes polygon `index`'s edges: with the clip on, only their inner half
// shows, which draws the seam between two parts.
void seam(const EnemyCanvas& canvas, std::size_t index, double width, const Colour& colour);
// A line from the middle of a polygon's base towards its tip, for feathers
// and fins: from the mean of its vertices to vertex `tip`, stopping short.
void rib(const EnemyCanvas& canvas, std::size_t index, std::size_t tip, double width,
         const Colour& colour);

// A bold outline of the polygons' union, `width` wide, lying wholly inside
// it, so nothing is painted where the kind cannot kill.
void outlineUnion(const EnemyCanvas& canvas, double width, const Colour& colour);

// A circle in polygon space.
void circle(const EnemyCanvas& canvas, double cx, double cy, double radius);
// An ellipse in polygon space.
void ellipse(const EnemyCanvas& canvas, double cx, double cy, double rx, double ry);

// A round cartoon eye at (cx, cy) looking along (lookX, lookY) (each -1..1),
// with a brow slanting down towards the middle of the face: `browTilt` > 0
// for an eye on the right of the face, < 0 on the left, 0 for none.
struct EyeLook {
    Colour white{1.0, 1.0, 1.0, 1.0};
    Colour iris;
    Colour ink;
    double lookX = -0.3;
    double lookY = 0.0;
    double browTilt = 0.0;
};
void eye(const EnemyCanvas& canvas, double cx, double cy, double radius, const EyeLook& look);

} // namespace aerilo::assetgen::pieces
