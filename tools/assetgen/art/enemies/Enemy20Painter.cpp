#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <numbers>
#include <utility>

namespace aerilo::assetgen {

namespace {

// A grumpy snowman in a top hat and a red scarf: a big snowball body, a
// smaller head, the hat's brim and crown.
enum Piece : std::size_t {
    Body,
    Head,
    Brim,
    Crown,
};

const Colour kSnow = rgb(0xFFFFFF);
const Colour kSnowShade = rgb(0xB9D3F0);
const Colour kHat = rgb(0x3B3556);
const Colour kCarrot = rgb(0xFF8A2A);
const Colour kCoal = rgb(0x2B2B3A);

void paintSnowball(const EnemyCanvas& canvas, std::size_t piece) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds b = pieceBounds(canvas, piece);
    const double r = (b.right - b.left) / 2.0;
    beginPiece(canvas, piece);
    fillPieceRadial(canvas, piece, b.centreX() - r * 0.35, b.centreY() - r * 0.4, r * 1.6, kSnow,
                    kSnowShade);
    // A few sparkles in the snow.
    for (const auto& [dx, dy] : {std::pair{-0.5, -0.3}, {0.35, 0.45}, {-0.15, 0.6}, {0.55, -0.1}}) {
        cairo_arc(cr, b.centreX() + dx * r, b.centreY() + dy * r, 2.2, 0.0, 2.0 * std::numbers::pi);
        rgb(0x9EC3EA, 0.8).apply(cr);
        cairo_fill(cr);
    }
    endPiece(canvas, piece);
}

void coal(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0.0, 2.0 * std::numbers::pi);
    kCoal.apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.35, r * 0.3, 0.0, 2.0 * std::numbers::pi);
    palette::white.withAlpha(0.6).apply(cr);
    cairo_fill(cr);
}

} // namespace

void paintEnemy20(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    paintSnowball(canvas, Body);
    const PieceBounds body = pieceBounds(canvas, Body);
    beginPiece(canvas, Body);
    for (const double y : {0.35, 0.55, 0.75}) {
        coal(cr, body.centreX() + 4.0, body.top + y * (body.bottom - body.top), 7.0);
    }
    endPiece(canvas, Body);

    paintSnowball(canvas, Head);
    const PieceBounds head = pieceBounds(canvas, Head);
    const double hx = head.centreX();
    const double hy = head.centreY();
    beginPiece(canvas, Head);
    paintCrossEyes(cr, hx + 4.0, hy - 6.0, 36.0, 9.0);
    // A carrot nose poking out to the right, and a frown of coal.
    cairo_move_to(cr, hx + 2.0, hy + 4.0);
    cairo_line_to(cr, hx + 44.0, hy + 12.0);
    cairo_line_to(cr, hx + 2.0, hy + 16.0);
    cairo_close_path(cr);
    kCarrot.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.5, palette::ink);
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        coal(cr, hx + t * 18.0, hy + 30.0 - (1.0 - t * t) * 5.0, 3.2);
    }
    endPiece(canvas, Head);

    // The scarf wraps the neck where the two snowballs meet; it stays
    // within them.
    canvas.beginClip();
    const double neck = head.bottom - 8.0;
    cairo_move_to(cr, head.left - 4.0, neck - 12.0);
    cairo_curve_to(cr, hx - 20.0, neck - 2.0, hx + 20.0, neck - 2.0, head.right + 4.0, neck - 12.0);
    cairo_line_to(cr, head.right + 4.0, neck + 8.0);
    cairo_curve_to(cr, hx + 20.0, neck + 18.0, hx - 20.0, neck + 18.0, head.left - 4.0, neck + 8.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, neck - 12.0, neck + 18.0, palette::band, palette::bandDeep, true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    // Its loose end hangs over the body.
    shapes::roundedRect(cr, hx - 34.0, neck + 4.0, 18.0, 44.0, 6.0);
    shapes::fillVertical(cr, neck, neck + 48.0, palette::band, palette::bandDeep, true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    for (const double x : {hx - 30.0, hx - 25.0, hx - 20.0}) {
        cairo_move_to(cr, x, neck + 40.0);
        cairo_line_to(cr, x, neck + 47.0);
    }
    shapes::strokeRound(cr, 2.0, palette::white.withAlpha(0.7));
    canvas.endClip();

    const PieceBounds crown = pieceBounds(canvas, Crown);
    beginPiece(canvas, Crown);
    fillPieceVertical(canvas, Crown, kHat.lighter(0.2), kHat);
    cairo_rectangle(cr, crown.left, crown.bottom - 16.0, crown.right - crown.left, 10.0);
    palette::band.apply(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, crown.left + 8.0, crown.top, 6.0, crown.bottom - crown.top);
    palette::white.withAlpha(0.18).apply(cr);
    cairo_fill(cr);
    endPiece(canvas, Crown);
    beginPiece(canvas, Brim);
    fillPieceVertical(canvas, Brim, kHat.lighter(0.25), kHat.darker(0.2));
    endPiece(canvas, Brim);
}

} // namespace aerilo::assetgen
