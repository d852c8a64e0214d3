#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

namespace aerilo::assetgen {

namespace {

constexpr std::size_t kEnvelope = 0;
constexpr std::size_t kBasket = 1;

const Colour kRope = rgb(0xE9D8B4);

// The envelope: red and yellow gores that bulge with its outline, a cross
// face, and a dark throat at the bottom.
void paintEnvelope(cairo_t* cr, const EnemyShapeTable& table) {
    const foe::Box box = foe::polygonBox(table, kEnvelope);
    const double cx = box.centreX();
    const double cy = box.bottom + box.height() * 0.58;
    const double halfWidth = box.width() / 2.0;
    foe::clipToPolygon(cr, table, kEnvelope);
    palette::coral.apply(cr);
    cairo_paint(cr);
    // Each yellow gore lies between two curves x = cx + k * w(y), where w
    // follows the balloon's bulge.
    const auto bulge = [&](double y) {
        const double t = (y - cy) / (box.top - box.bottom) * 1.7;
        return halfWidth * std::sqrt(std::max(0.05, 1.0 - t * t));
    };
    for (const double k : {-0.78, -0.26, 0.26, 0.78}) {
        cairo_new_path(cr);
        for (double y = box.bottom; y <= box.top + 1.0; y += 4.0) {
            const double x = cx + (k - 0.13) * bulge(y);
            y == box.bottom ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        for (double y = box.top; y >= box.bottom - 1.0; y -= 4.0) {
            cairo_line_to(cr, cx + (k + 0.13) * bulge(y), y);
        }
        cairo_close_path(cr);
        palette::sunny.apply(cr);
        cairo_fill(cr);
    }
    // Light from the upper left, shade to the lower right.
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.bottom, box.width(), box.height());
    shapes::fillRadial(cr, box.left + box.width() * 0.35, box.bottom + box.height() * 0.7,
                       box.width() * 1.0, rgb(0xFFFFFF, 0.28), rgb(0x7A1F3A, 0.35));
    foe::gloss(cr, box, 0.4);
    // The throat and its load ring.
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.bottom, box.width(), 22.0);
    rgb(0x8A3A3A).apply(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, box.left, box.bottom + 22.0);
    cairo_line_to(cr, box.right, box.bottom + 22.0);
    shapes::strokeRound(cr, 4.0, palette::ink);

    // The face, glaring to the left.
    const double ey = box.bottom + box.height() * 0.5;
    foe::eye(cr, cx - 24.0, ey, 16.0, -0.85, -0.2);
    foe::eye(cr, cx + 20.0, ey + 2.0, 15.0, -0.85, -0.2);
    foe::angryBrow(cr, cx - 24.0, ey + 24.0, 15.0, cx - 6.0, 11.0, 6.5);
    foe::angryBrow(cr, cx + 21.0, ey + 25.0, 14.0, cx + 4.0, 11.0, 6.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 26.0, ey - 40.0);
    cairo_curve_to(cr, cx - 14.0, ey - 26.0, cx + 4.0, ey - 26.0, cx + 14.0, ey - 38.0);
    shapes::strokeRound(cr, 5.0, palette::ink);

    foe::outlinePolygon(cr, table, kEnvelope, 8.0, palette::ink);
    cairo_restore(cr);
}

// The basket: woven wicker under a rolled rim.
void paintBasket(cairo_t* cr, const EnemyShapeTable& table) {
    const foe::Box box = foe::polygonBox(table, kBasket);
    foe::clipToPolygon(cr, table, kBasket);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.bottom, box.width(), box.height());
    shapes::fillVertical(cr, box.top, box.bottom, rgb(0xD9A066), rgb(0xA8693A));
    for (double y = box.bottom + 8.0; y < box.top - 10.0; y += 9.0) {
        cairo_move_to(cr, box.left, y);
        cairo_line_to(cr, box.right, y);
    }
    shapes::strokeRound(cr, 2.0, rgb(0x7A4A26, 0.7));
    for (double x = box.left + 7.0; x < box.right; x += 10.0) {
        cairo_move_to(cr, x, box.bottom);
        cairo_line_to(cr, x, box.top - 10.0);
    }
    shapes::strokeRound(cr, 1.6, rgb(0xF2CC92, 0.6));
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.top - 11.0, box.width(), 11.0);
    shapes::fillVertical(cr, box.top, box.top - 11.0, rgb(0xB77A45), rgb(0x7A4A26));
    foe::outlinePolygon(cr, table, kBasket, 6.0, palette::ink);
    cairo_restore(cr);
}

} // namespace

// A grumpy hot-air balloon. The ropes between envelope and basket lie
// outside the hit polygons: thin, pale and harmless.
void paintEnemy4(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const foe::YUpScope yUp(canvas);
    const foe::Box envelope = foe::polygonBox(table, kEnvelope);
    const foe::Box basket = foe::polygonBox(table, kBasket);
    cairo_new_path(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, envelope.centreX() + side * 12.0, envelope.bottom + 6.0);
        cairo_line_to(cr, basket.centreX() + side * 22.0, basket.top - 2.0);
        cairo_move_to(cr, envelope.centreX() + side * 4.0, envelope.bottom + 4.0);
        cairo_line_to(cr, basket.centreX() + side * 8.0, basket.top - 2.0);
    }
    shapes::strokeRound(cr, 2.0, kRope);
    foe::fillAllPolygons(cr, table, palette::coral);
    paintEnvelope(cr, table);
    paintBasket(cr, table);
}

} // namespace aerilo::assetgen
