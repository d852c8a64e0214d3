#include "art/enemies/RoundFoePainter.h"

#include "art/Palette.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen::foe {

RoundFoeStart::RoundFoeStart(const EnemyCanvas& canvas, const Colour& husk, const Colour& light,
                             const Colour& dark)
    : box(allPolygonsBox(canvas.table())), oval(Oval::around(box)), yUp_(canvas) {
    cairo_t* cr = canvas.cairo();
    fillAllPolygons(cr, canvas.table(), husk);
    clipToAllPolygons(cr, canvas.table());
    roundBody(cr, box, light, dark);
}

double Oval::x(double angle, double scale) const {
    return cx + std::cos(angle) * rx * scale;
}

double Oval::y(double angle, double scale) const {
    return cy + std::sin(angle) * ry * scale;
}

void ovalSpikes(cairo_t* cr, const Oval& oval, int count, double phase, double baseScale,
                double tipScale, double halfWidth, const Colour& colour) {
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        const double angle = phase + 2.0 * std::numbers::pi * i / count;
        spikePath(cr, oval.x(angle, baseScale), oval.y(angle, baseScale), oval.x(angle, tipScale),
                  oval.y(angle, tipScale), halfWidth);
    }
    colour.apply(cr);
    cairo_fill(cr);
}

void ovalOutline(cairo_t* cr, const Oval& oval, double width) {
    cairo_new_path(cr);
    ellipsePath(cr, oval.cx, oval.cy, oval.rx, oval.ry);
    // Centred on the oval, the stroke's inner half is the `width` wide ring
    // that shows inside the polygon.
    shapes::strokeRound(cr, width * 2.0, palette::ink);
}

} // namespace aerilo::assetgen::foe
