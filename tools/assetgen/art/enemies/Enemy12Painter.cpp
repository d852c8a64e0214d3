#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/RoundFoePainter.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

// A zigzag bolt from the oval's centre region out to its rim.
void bolt(cairo_t* cr, const foe::Oval& oval, double angle, double width, const Colour& colour) {
    cairo_new_path(cr);
    const double side = 0.14;
    for (int step = 0; step <= 5; ++step) {
        const double scale = 0.5 + step * 0.11;
        const double a = angle + (step % 2 == 0 ? -side : side) * (1.0 - step * 0.12);
        step == 0 ? cairo_move_to(cr, oval.x(a, scale), oval.y(a, scale))
                  : cairo_line_to(cr, oval.x(a, scale), oval.y(a, scale));
    }
    shapes::strokeRound(cr, width, colour);
}

} // namespace

// A ball of thunder: a crackling golden core inside a ring of dark storm
// cloud, bolts leaping out to the rim, and a wicked grin.
void paintEnemy12(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    // The storm ring: a dark cloud lumpy on its inner side.
    const foe::RoundFoeStart start(canvas, rgb(0x3D4A8C), rgb(0x6F7CC0), rgb(0x2A3366));
    const foe::Box& box = start.box;
    const foe::Oval& oval = start.oval;
    const double pi = std::numbers::pi;
    // The core, glowing from white to gold.
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = 2.0 * pi * i / 14.0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, oval.x(a, 0.66), oval.y(a, 0.66), oval.rx * 0.16, 0.0, 2.0 * pi);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, oval.cx, oval.cy, oval.rx * 0.68, 0.0, 2.0 * pi);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    shapes::fillRadial(cr, oval.cx - 12.0, oval.cy + 14.0, oval.rx * 0.86, rgb(0xFFFDE8),
                       rgb(0xFFB52E), true);
    shapes::strokeRound(cr, 4.0, rgb(0xFFF2A0, 0.7));
    // Bolts leaping out through the cloud.
    for (int i = 0; i < 7; ++i) {
        const double a = pi / 7.0 + 2.0 * pi * i / 7.0;
        bolt(cr, oval, a, 9.0, rgb(0xFFA21F));
        bolt(cr, oval, a, 4.0, rgb(0xFFFBD8));
    }
    foe::gloss(cr, box, 0.35);

    // The face.
    const double ex = oval.cx - 4.0;
    const double ey = oval.cy + 18.0;
    foe::eye(cr, ex - 30.0, ey, 19.0, -0.85, -0.15);
    foe::eye(cr, ex + 22.0, ey + 2.0, 17.0, -0.85, -0.15);
    foe::angryBrow(cr, ex - 30.0, ey + 28.0, 18.0, ex - 8.0, 13.0, 7.0);
    foe::angryBrow(cr, ex + 23.0, ey + 29.0, 16.0, ex + 4.0, 13.0, 7.0);
    // A jagged grin full of sparks.
    const double my = oval.cy - 34.0;
    const auto mouth = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 42.0, my + 8.0);
        cairo_curve_to(cr, ex - 20.0, my - 20.0, ex + 20.0, my - 20.0, ex + 38.0, my + 8.0);
        cairo_close_path(cr);
    };
    mouth();
    palette::ink.apply(cr);
    cairo_fill(cr);
    cairo_save(cr);
    mouth();
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, ex - 44.0, my + 9.0);
    for (int i = 0; i < 6; ++i) {
        const double x = ex - 40.0 + i * 13.0;
        cairo_line_to(cr, x + 6.5, my - 2.0);
        cairo_line_to(cr, x + 13.0, my + 6.0);
    }
    cairo_line_to(cr, ex + 40.0, my + 9.0);
    cairo_close_path(cr);
    palette::white.apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    mouth();
    shapes::strokeRound(cr, 5.0, palette::ink);

    foe::ovalOutline(cr, oval, 6.0);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
