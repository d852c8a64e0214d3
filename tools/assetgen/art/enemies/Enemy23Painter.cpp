#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

// A long icicle hanging under a lump of snow, smaller icicles dripping from
// the lump's rim and sharp frost splinters on its sides.
enum Piece : std::size_t {
    Icicle,
    Snow,
    FirstDrip,
};
// Pieces 2 to 5 hang from the snow, 6 to 8 jut out of the icicle.
constexpr std::size_t kFirstSplinter = 6;
constexpr double kOutline = 2.5;

const Colour kIceLight = rgb(0xE6F8FF);
const Colour kIce = rgb(0x8FD8FF);
const Colour kIceDeep = rgb(0x3F8FD6);

} // namespace

void paintEnemy23(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds icicle = pieceBounds(canvas, Icicle);
    const PieceBounds snow = pieceBounds(canvas, Snow);
    const auto& polygons = canvas.table().polygons;
    for (std::size_t i = FirstDrip; i < polygons.size(); ++i) {
        const PieceBounds piece = pieceBounds(canvas, i);
        // Drips hang straight down from the rim; splinters grow out of the icicle's core.
        const ShapePoint root =
            i < kFirstSplinter ? ShapePoint{static_cast<float>(piece.centreX()),
                                            static_cast<float>(canvas.toCairoY(piece.top) + 6.0)}
                               : ShapePoint{static_cast<float>(icicle.centreX()),
                                            static_cast<float>(canvas.toCairoY(piece.centreY()))};
        paintSpike(canvas, i, root, kIce, kIceLight, palette::white.withAlpha(0.35), kOutline);
    }

    beginPiece(canvas, Icicle);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(icicle.left, 0.0, icicle.right, 0.0);
    kIceLight.addStop(pattern, 0.0);
    kIce.addStop(pattern, 0.5);
    kIceDeep.addStop(pattern, 1.0);
    cairo_new_path(cr);
    canvas.addPolygon(Icicle);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_move_to(cr, icicle.left + 9.0, icicle.top + 30.0);
    cairo_line_to(cr, icicle.centreX() - 3.0, icicle.bottom - 24.0);
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.8));
    paintCrossEyes(cr, icicle.centreX() + 1.0, icicle.top + 42.0, 14.0, 4.5);
    endPiece(canvas, Icicle, kOutline);

    beginPiece(canvas, Snow);
    fillPieceVertical(canvas, Snow, palette::white, rgb(0xC4DCF5));
    shapes::ellipse(cr, snow.centreX() - 8.0, snow.top + 9.0, 12.0, 4.0);
    palette::white.apply(cr);
    cairo_fill(cr);
    for (const double x : {0.25, 0.6, 0.8}) {
        cairo_arc(cr, snow.left + x * (snow.right - snow.left), snow.centreY() + 4.0, 1.6, 0.0,
                  2.0 * std::numbers::pi);
        rgb(0x9EC3EA).apply(cr);
        cairo_fill(cr);
    }
    endPiece(canvas, Snow, kOutline);
}

} // namespace aerilo::assetgen
