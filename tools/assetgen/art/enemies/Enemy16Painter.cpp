#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

namespace {

// A thorny balloon: a tall coral balloon bristling with violet thorns, its
// knot tied below. Polygon 0 is the balloon, 1 the knot, the rest thorns.
constexpr std::size_t kBalloon = 0;
constexpr std::size_t kKnot = 1;
constexpr ShapePoint kCentre{86.0f, 172.0f};

const Colour kThornBase = rgb(0x5B3A9E);
const Colour kThornTip = rgb(0xB89CFF);
const Colour kThornLit = rgb(0xFFFFFF, 0.28);

} // namespace

void paintEnemy16(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const auto& polygons = canvas.table().polygons;
    // Thorns first: the balloon's rim covers their roots.
    for (std::size_t i = kKnot + 1; i < polygons.size(); ++i) {
        paintSpike(canvas, i, kCentre, kThornBase, kThornTip, kThornLit);
    }

    // The knot is the balloon's own rubber, tied off with a yellow string.
    const PieceBounds knot = pieceBounds(canvas, kKnot);
    beginPiece(canvas, kKnot);
    fillPieceVertical(canvas, kKnot, palette::coralDeep, palette::coral);
    shapes::ellipse(cr, knot.centreX(), knot.bottom - 4.0, 20.0, 9.0);
    rgb(0xFF8F80).apply(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, knot.left, knot.top + 22.0, knot.right - knot.left, 9.0);
    palette::sunny.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.0, palette::sunnyDeep);
    endPiece(canvas, kKnot);

    const PieceBounds body = pieceBounds(canvas, kBalloon);
    beginPiece(canvas, kBalloon);
    fillPieceRadial(canvas, kBalloon, body.centreX() - 22.0, body.top + 80.0, 190.0, rgb(0xFF9A8C),
                    palette::coralDeep.darker(0.12));
    // Shade along the lower right, then the glossy sheen of a balloon.
    shapes::ellipse(cr, body.centreX() + 58.0, body.centreY() + 70.0, 70.0, 110.0);
    palette::coralDeep.withAlpha(0.35).apply(cr);
    cairo_fill(cr);
    shapes::ellipse(cr, body.centreX() - 30.0, body.top + 62.0, 13.0, 34.0);
    palette::white.withAlpha(0.75).apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, body.centreX() - 26.0, body.top + 112.0, 6.0, 0.0, 2.0 * std::numbers::pi);
    palette::white.withAlpha(0.6).apply(cr);
    cairo_fill(cr);

    const double faceY = body.centreY() - 10.0;
    paintCrossEyes(cr, body.centreX() + 4.0, faceY, 44.0, 13.0);
    // A sly grin with two little fangs.
    cairo_move_to(cr, body.centreX() - 18.0, faceY + 32.0);
    cairo_curve_to(cr, body.centreX() - 6.0, faceY + 44.0, body.centreX() + 16.0, faceY + 44.0,
                   body.centreX() + 26.0, faceY + 30.0);
    shapes::strokeRound(cr, 4.0, palette::ink);
    for (const double x : {-8.0, 12.0}) {
        cairo_move_to(cr, body.centreX() + x - 4.0, faceY + 38.5);
        cairo_line_to(cr, body.centreX() + x, faceY + 46.0);
        cairo_line_to(cr, body.centreX() + x + 4.0, faceY + 39.0);
        cairo_close_path(cr);
        palette::white.apply(cr);
        cairo_fill_preserve(cr);
        shapes::strokeRound(cr, 1.6, palette::ink);
    }
    shapes::ellipse(cr, body.centreX() - 34.0, faceY + 24.0, 9.0, 5.0);
    shapes::ellipse(cr, body.centreX() + 42.0, faceY + 24.0, 9.0, 5.0);
    palette::blush.apply(cr);
    cairo_fill(cr);
    endPiece(canvas, kBalloon);
}

} // namespace aerilo::assetgen
