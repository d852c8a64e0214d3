#include "art/enemies/GateHalfPainter.h"

#include "art/Palette.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

namespace aerilo::assetgen {

namespace {

constexpr double kEmitter = 18.0;

// The rail under the bar: soft lilac stone blocks with a cushion of moss on
// top, outlined in a muted ink.
void paintRail(cairo_t* cr, const foe::Box& bar, double railTop) {
    const double left = bar.left + 1.0;
    const double width = bar.width() - 2.0;
    // Up to a little under the bar, which covers the rail's top edge.
    const double top = railTop + 4.0;
    cairo_new_path(cr);
    shapes::roundedRect(cr, left, 1.0, width, top - 1.0, 12.0);
    shapes::fillVertical(cr, top, 1.0, rgb(0xD6D0E6), rgb(0xA59DBD), true);
    shapes::strokeRound(cr, 2.5, palette::inkSoft.withAlpha(0.6));
    cairo_save(cr);
    cairo_new_path(cr);
    shapes::roundedRect(cr, left, 1.0, width, top - 1.0, 12.0);
    cairo_clip(cr);
    // Joints between the blocks.
    const int blocks = std::max(1, static_cast<int>(std::lround(width / 40.0)));
    for (int i = 1; i < blocks; ++i) {
        const double x = left + width * i / blocks;
        cairo_move_to(cr, x, 4.0);
        cairo_line_to(cr, x, railTop - 10.0);
    }
    cairo_move_to(cr, left, railTop * 0.45);
    cairo_line_to(cr, left + width, railTop * 0.45);
    shapes::strokeRound(cr, 2.0, rgb(0x8C84A8, 0.55));
    // The moss: a wavy cushion along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, left, top);
    for (double x = left; x <= left + width + 6.0; x += 6.0) {
        cairo_line_to(cr, x, railTop - 9.0 + 2.5 * std::sin(x * 0.55));
    }
    cairo_line_to(cr, left + width, top);
    cairo_close_path(cr);
    shapes::fillVertical(cr, top, railTop - 12.0, palette::leaf, palette::leafDeep);
    cairo_restore(cr);
}

// The bar: a crackling beam between an iron emitter at the outer end and a
// glowing tip where it meets its other half.
void paintBar(cairo_t* cr, const foe::Box& bar, bool emitterOnLeft) {
    const double cy = bar.centreY();
    cairo_new_path(cr);
    cairo_rectangle(cr, bar.left, bar.bottom, bar.width(), bar.height());
    cairo_pattern_t* beam = cairo_pattern_create_linear(0.0, bar.top, 0.0, bar.bottom);
    palette::coralDeep.addStop(beam, 0.0);
    palette::coral.addStop(beam, 0.25);
    palette::sunny.addStop(beam, 0.5);
    palette::coral.addStop(beam, 0.75);
    palette::coralDeep.addStop(beam, 1.0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    // The hot core and a zigzag of sparks running along it.
    cairo_new_path(cr);
    cairo_move_to(cr, bar.left, cy);
    cairo_line_to(cr, bar.right, cy);
    shapes::strokeRound(cr, 4.0, rgb(0xFFFBE0));
    cairo_new_path(cr);
    int step = 0;
    for (double x = bar.left + kEmitter; x <= bar.right - kEmitter + 0.1; x += 9.0, ++step) {
        const double y = cy + (step % 2 == 0 ? 7.0 : -7.0);
        step == 0 ? cairo_move_to(cr, x, cy) : cairo_line_to(cr, x, y);
    }
    shapes::strokeRound(cr, 2.0, palette::white.withAlpha(0.9));
    // The iron emitter, bolted, at the outer end.
    const double ex = emitterOnLeft ? bar.left : bar.right - kEmitter;
    cairo_new_path(cr);
    cairo_rectangle(cr, ex, bar.bottom, kEmitter, bar.height());
    shapes::fillVertical(cr, bar.top, bar.bottom, rgb(0x6E7AB0), rgb(0x2E3460), true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    for (const double y : {bar.bottom + 8.0, bar.top - 8.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, ex + kEmitter / 2.0, y, 3.0, 0.0, 6.3);
        rgb(0xDCE2F0).apply(cr);
        cairo_fill(cr);
    }
    // The tip that meets the other half glows white.
    const double tip = emitterOnLeft ? bar.right : bar.left;
    shapes::glow(cr, tip, cy, bar.height() * 0.8, palette::white.withAlpha(0.85));
}

} // namespace

void paintGateHalf(const EnemyCanvas& canvas) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const foe::Box bar = foe::allPolygonsBox(table);
    const bool leftHalf = bar.left <= 0.0;
    const foe::YUpScope yUp(canvas);
    paintRail(cr, bar, bar.bottom);
    foe::fillAllPolygons(cr, table, palette::coral);
    foe::clipToAllPolygons(cr, table);
    paintBar(cr, bar, leftHalf);
    foe::outlineAllPolygons(cr, table, 5.0, palette::ink);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
