#pragma once

#include "art/enemies/EnemyCanvas.h"
#include "common/Colour.h"

#include <cairo.h>
#include <cstddef>

namespace aerilo::assetgen::foe {

// Helpers shared by the painters of the round critters, logs, gates and the
// dragon. They work in the polygons' own frame: after `YUpScope` the Cairo
// user space is pixels with the origin at the frame's lower-left corner and y
// up, the frame the hit tables are written in.

// Turns the canvas's user space to y up for as long as it lives.
class YUpScope {
public:
    explicit YUpScope(const EnemyCanvas& canvas);
    ~YUpScope();
    YUpScope(const YUpScope&) = delete;
    YUpScope& operator=(const YUpScope&) = delete;

private:
    cairo_t* cr_;
};

// An axis-aligned box in the polygons' frame.
struct Box {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (bottom + top) / 2.0; }
};

// The box around one placed polygon, or around all of them.
Box polygonBox(const EnemyShapeTable& table, std::size_t index);
Box allPolygonsBox(const EnemyShapeTable& table);

// The helpers below draw in the y-up user space of a `YUpScope` (EnemyCanvas's
// own path helpers assume Cairo's y-down space, so they are not mixed in).

// Adds polygon `index` (offset applied), or all of them, as closed sub-paths.
void addPolygonPath(cairo_t* cr, const EnemyShapeTable& table, std::size_t index);
void addAllPolygonsPath(cairo_t* cr, const EnemyShapeTable& table);

// Clips to one polygon, or to the union of all, until the matching
// `cairo_restore`.
void clipToPolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index);
void clipToAllPolygons(cairo_t* cr, const EnemyShapeTable& table);

// Fills polygon `index` (or the union) with a solid colour, so no pixel of
// it stays transparent whatever detail comes on top.
void fillPolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index,
                 const Colour& colour);
void fillAllPolygons(cairo_t* cr, const EnemyShapeTable& table, const Colour& colour);

// The ink outline along polygon `index` (or every polygon's); call it inside
// a clip to that polygon (or the union) so only the inner half of the stroke
// shows.
void outlinePolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index, double width,
                    const Colour& colour);
void outlineAllPolygons(cairo_t* cr, const EnemyShapeTable& table, double width,
                        const Colour& colour);

// Adds an ellipse to the path, in y-up user space.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// A round body: a radial gradient lit from the upper left over the whole box.
void roundBody(cairo_t* cr, const Box& box, const Colour& light, const Colour& dark);

// A soft white gloss in the upper left of a round body.
void gloss(cairo_t* cr, const Box& box, double alpha);

// A big round eye: white, an ink pupil looking towards (lookX, lookY) (a unit
// direction), and a glint.
void eye(cairo_t* cr, double x, double y, double radius, double lookX, double lookY);

// A cross brow over an eye: a thick ink bar whose inner end (towards
// `innerX`) sits lower.
void angryBrow(cairo_t* cr, double x, double y, double halfLength, double innerX, double drop,
               double thickness);

// A thin spike from a base centre to a tip, `halfWidth` wide at the base.
void spikePath(cairo_t* cr, double baseX, double baseY, double tipX, double tipY, double halfWidth);

} // namespace aerilo::assetgen::foe
