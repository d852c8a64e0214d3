#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

// A cactus column in bloom: a ribbed green body with a cross face, a pink
// flower on top, long pale thorns along its sides.
enum Piece : std::size_t {
    Column,
    Bloom,
    FirstThorn,
};

const Colour kCactusLight = rgb(0x8EE06B);
const Colour kCactusDeep = rgb(0x3C9A3E);
const Colour kThornBase = rgb(0xE8D9A0);
const Colour kThornTip = rgb(0xFFFBEA);
const Colour kPetal = rgb(0xFF8FC8);
const Colour kPetalDeep = rgb(0xE0508F);

} // namespace

void paintEnemy22(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds column = pieceBounds(canvas, Column);
    const ShapePoint core{static_cast<float>(column.centreX()),
                          static_cast<float>(canvas.toCairoY(column.centreY()))};
    const auto& polygons = canvas.table().polygons;
    for (std::size_t i = FirstThorn; i < polygons.size(); ++i) {
        // Each thorn grows sideways out of the column at its own height.
        const PieceBounds thorn = pieceBounds(canvas, i);
        const ShapePoint root{core.x, static_cast<float>(canvas.toCairoY(thorn.centreY()))};
        paintSpike(canvas, i, root, kThornBase, kThornTip, palette::white.withAlpha(0.4), 2.5);
    }

    beginPiece(canvas, Column);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(column.left, 0.0, column.right, 0.0);
    kCactusLight.addStop(pattern, 0.0);
    kCactusLight.mix(kCactusDeep, 0.4).addStop(pattern, 0.45);
    kCactusDeep.addStop(pattern, 1.0);
    cairo_new_path(cr);
    canvas.addPolygon(Column);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    // Ribs down the column, with little tufts of spines along them.
    for (const double t : {0.25, 0.5, 0.75}) {
        const double x = column.left + t * (column.right - column.left);
        cairo_move_to(cr, x, column.top + 12.0);
        cairo_line_to(cr, x, column.bottom);
        shapes::strokeRound(cr, 2.5, kCactusDeep.darker(0.15).withAlpha(0.6));
        for (double y = column.top + 30.0; y < column.bottom - 10.0; y += 34.0) {
            cairo_arc(cr, x, y + t * 14.0, 2.2, 0.0, 2.0 * std::numbers::pi);
            palette::white.withAlpha(0.85).apply(cr);
            cairo_fill(cr);
        }
    }
    const double faceY = column.top + 70.0;
    paintCrossEyes(cr, column.centreX(), faceY, 26.0, 8.0);
    cairo_move_to(cr, column.centreX() - 8.0, faceY + 24.0);
    cairo_line_to(cr, column.centreX() + 8.0, faceY + 21.0);
    shapes::strokeRound(cr, 3.0, palette::ink);
    endPiece(canvas, Column, 3.0);

    // The bloom: five round petals around a sunny heart.
    const PieceBounds bloom = pieceBounds(canvas, Bloom);
    const double bx = bloom.centreX();
    const double by = bloom.centreY();
    beginPiece(canvas, Bloom);
    fillPieceRadial(canvas, Bloom, bx, by, 30.0, kPetal, kPetalDeep);
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * 2.0 * std::numbers::pi / 5.0;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(angle) * 30.0, by + std::sin(angle) * 30.0);
        shapes::strokeRound(cr, 2.0, kPetalDeep.darker(0.1));
    }
    cairo_arc(cr, bx, by, 8.0, 0.0, 2.0 * std::numbers::pi);
    palette::sunny.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.0, palette::sunnyDeep);
    shapes::ellipse(cr, bx - 9.0, by - 12.0, 5.0, 3.0);
    palette::white.withAlpha(0.6).apply(cr);
    cairo_fill(cr);
    endPiece(canvas, Bloom, 3.0);
}

} // namespace aerilo::assetgen
