#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

constexpr std::size_t kHub = 0;
constexpr std::size_t kFirstBlade = 1;

// A steel blade: bright along its middle, a honed edge down each side and
// red-and-white warning bands at its tips.
void paintBlade(cairo_t* cr, const EnemyShapeTable& table, std::size_t index) {
    const foe::Box box = foe::polygonBox(table, index);
    const bool upright = box.height() > box.width();
    foe::clipToPolygon(cr, table, index);
    cairo_pattern_t* pattern = upright ? cairo_pattern_create_linear(box.left, 0.0, box.right, 0.0)
                                       : cairo_pattern_create_linear(0.0, box.top, 0.0, box.bottom);
    rgb(0x8A95B2).addStop(pattern, 0.0);
    rgb(0xF4F7FC).addStop(pattern, 0.45);
    rgb(0x6C7696).addStop(pattern, 1.0);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    constexpr double kBand = 9.0;
    for (int end = 0; end < 2; ++end) {
        for (int stripe = 0; stripe < 3; ++stripe) {
            const double from = 4.0 + stripe * 2.0 * kBand;
            cairo_new_path(cr);
            if (upright) {
                const double y = end == 0 ? box.bottom + from : box.top - from - kBand;
                cairo_rectangle(cr, box.left, y, box.width(), kBand);
            } else {
                const double x = end == 0 ? box.left + from : box.right - from - kBand;
                cairo_rectangle(cr, x, box.bottom, kBand, box.height());
            }
            palette::coralDeep.apply(cr);
            cairo_fill(cr);
        }
    }
    foe::outlinePolygon(cr, table, index, 4.0, palette::ink);
    cairo_restore(cr);
}

// The hub: a riveted iron plate holding a gold ring with one furious eye.
void paintHub(cairo_t* cr, const EnemyShapeTable& table) {
    const foe::Box box = foe::polygonBox(table, kHub);
    const double pi = std::numbers::pi;
    foe::clipToPolygon(cr, table, kHub);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.bottom, box.width(), box.height());
    shapes::fillVertical(cr, box.top, box.bottom, rgb(0x6E7AB0), rgb(0x3A4270));
    // A bevel: lit top and left, shaded bottom and right.
    constexpr double kBevel = 10.0;
    cairo_new_path(cr);
    cairo_move_to(cr, box.left, box.bottom);
    cairo_line_to(cr, box.left, box.top);
    cairo_line_to(cr, box.right, box.top);
    cairo_line_to(cr, box.right - kBevel, box.top - kBevel);
    cairo_line_to(cr, box.left + kBevel, box.top - kBevel);
    cairo_line_to(cr, box.left + kBevel, box.bottom + kBevel);
    cairo_close_path(cr);
    rgb(0xFFFFFF, 0.25).apply(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, box.right, box.top);
    cairo_line_to(cr, box.right, box.bottom);
    cairo_line_to(cr, box.left, box.bottom);
    cairo_line_to(cr, box.left + kBevel, box.bottom + kBevel);
    cairo_line_to(cr, box.right - kBevel, box.bottom + kBevel);
    cairo_line_to(cr, box.right - kBevel, box.top - kBevel);
    cairo_close_path(cr);
    rgb(0x1A1F40, 0.3).apply(cr);
    cairo_fill(cr);
    for (const double x : {box.left + 22.0, box.right - 22.0}) {
        for (const double y : {box.bottom + 22.0, box.top - 22.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 6.0, 0.0, 2.0 * pi);
            shapes::fillRadial(cr, x - 2.0, y + 2.0, 7.0, rgb(0xE6EBF5), rgb(0x7A84A8), true);
            shapes::strokeRound(cr, 2.0, palette::ink);
        }
    }
    const double cx = box.centreX();
    const double cy = box.centreY();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 40.0, 0.0, 2.0 * pi);
    shapes::fillRadial(cr, cx - 10.0, cy + 12.0, 44.0, palette::sunny, palette::sunnyDeep, true);
    shapes::strokeRound(cr, 5.0, palette::ink);
    foe::eye(cr, cx, cy - 2.0, 24.0, -0.85, -0.15);
    foe::angryBrow(cr, cx, cy + 27.0, 26.0, cx - 26.0, 14.0, 8.0);
    foe::outlinePolygon(cr, table, kHub, 6.0, palette::ink);
    cairo_restore(cr);
}

} // namespace

// A spinning cross of blades round an iron hub.
void paintEnemy9(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const foe::YUpScope yUp(canvas);
    foe::fillAllPolygons(cr, table, rgb(0x8A95B2));
    for (std::size_t blade = kFirstBlade; blade < table.polygons.size(); ++blade) {
        paintBlade(cr, table, blade);
    }
    paintHub(cr, table);
}

} // namespace aerilo::assetgen
