#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <array>

namespace aerilo::assetgen {

namespace {

// A blocky ice golem from the snowy peaks: boulders of packed snow, ice
// crystals on its knuckles, shoulders and crown, glowing eyes under a heavy
// brow. The table lists its pieces back to front.
enum Piece : std::size_t {
    FootLeft,
    FootRight,
    LegLeft,
    LegRight,
    Hips,
    UpperArmLeft,
    UpperArmRight,
    ForearmLeft,
    ForearmRight,
    FistLeft,
    FistRight,
    KnuckleLeft,
    KnuckleRight,
    Torso,
    ShoulderIceLeft,
    ShoulderIceRight,
    ShoulderIceLeftSmall,
    ShoulderIceRightSmall,
    ShoulderLeft,
    ShoulderRight,
    ChestGem,
    CrownLeft,
    CrownRight,
    Crown,
    Head,
    Brow,
};

const Colour kSnowTop = rgb(0xF4FAFF);
const Colour kSnowBottom = rgb(0xA8C8EA);
const Colour kIceBase = rgb(0x2F86D6);
const Colour kIceTip = rgb(0xD8F6FF);

bool isIce(std::size_t piece) {
    constexpr std::array<std::size_t, 10> ice{KnuckleLeft,
                                              KnuckleRight,
                                              ShoulderIceLeft,
                                              ShoulderIceRight,
                                              ShoulderIceLeftSmall,
                                              ShoulderIceRightSmall,
                                              ChestGem,
                                              CrownLeft,
                                              CrownRight,
                                              Crown};
    for (const std::size_t i : ice) {
        if (i == piece) {
            return true;
        }
    }
    return false;
}

// The root an ice piece grows from: the centre of the block it sits on.
ShapePoint iceRoot(const EnemyCanvas& canvas, std::size_t piece) {
    const std::size_t block = piece == KnuckleLeft    ? FistLeft
                              : piece == KnuckleRight ? FistRight
                              : piece == ChestGem     ? Torso
                              : piece <= ShoulderIceRightSmall
                                  ? (piece % 2 == 0 ? ShoulderLeft : ShoulderRight)
                                  : Head;
    const PieceBounds b = pieceBounds(canvas, block);
    return {static_cast<float>(b.centreX()), static_cast<float>(canvas.toCairoY(b.centreY()))};
}

void paintBlock(const EnemyCanvas& canvas, std::size_t piece, double shade) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds b = pieceBounds(canvas, piece);
    beginPiece(canvas, piece);
    fillPieceVertical(canvas, piece, kSnowTop.darker(shade), kSnowBottom.darker(shade));
    // Frost catching the light along the top, a cold shadow along the bottom.
    cairo_rectangle(cr, b.left, b.top, b.right - b.left, 9.0);
    palette::white.withAlpha(0.7).apply(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, b.left, b.bottom - 10.0, b.right - b.left, 10.0);
    rgb(0x6E94C8, 0.35).apply(cr);
    cairo_fill(cr);
    // A crack or two.
    cairo_move_to(cr, b.left + (b.right - b.left) * 0.3, b.top + (b.bottom - b.top) * 0.35);
    cairo_line_to(cr, b.left + (b.right - b.left) * 0.42, b.top + (b.bottom - b.top) * 0.55);
    cairo_line_to(cr, b.left + (b.right - b.left) * 0.36, b.top + (b.bottom - b.top) * 0.7);
    shapes::strokeRound(cr, 2.0, rgb(0x6E94C8, 0.7));
    endPiece(canvas, piece);
}

} // namespace

void paintEnemy18(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    // The brow goes on last, over the eyes' glow.
    for (std::size_t piece = 0; piece < Brow; ++piece) {
        if (isIce(piece)) {
            paintSpike(canvas, piece, iceRoot(canvas, piece), kIceBase, kIceTip,
                       palette::white.withAlpha(0.35));
        } else {
            // Limbs further back are a shade darker than the body.
            const double shade = piece <= LegRight || piece == UpperArmLeft ||
                                         piece == UpperArmRight || piece == ForearmLeft ||
                                         piece == ForearmRight
                                     ? 0.08
                                     : 0.0;
            paintBlock(canvas, piece, shade);
        }
    }

    // Eyes glowing in the shadow of the brow, and a grim slot of a mouth.
    const PieceBounds head = pieceBounds(canvas, Head);
    const PieceBounds brow = pieceBounds(canvas, Brow);
    beginPiece(canvas, Head);
    for (const double side : {-1.0, 1.0}) {
        const double ex = head.centreX() + side * 22.0;
        const double ey = brow.bottom + 10.0;
        shapes::glow(cr, ex, ey, 16.0, palette::sunny.withAlpha(0.7));
        cairo_move_to(cr, ex - 9.0, ey - 3.0);
        cairo_line_to(cr, ex + 9.0, ey - 3.0);
        cairo_line_to(cr, ex + side * 4.0, ey + 6.0);
        cairo_close_path(cr);
        palette::sunny.apply(cr);
        cairo_fill_preserve(cr);
        shapes::strokeRound(cr, 2.0, palette::ink);
    }
    shapes::roundedRect(cr, head.centreX() - 18.0, brow.bottom + 28.0, 36.0, 8.0, 4.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    endPiece(canvas, Head);
    paintBlock(canvas, Brow, 0.28);
}

} // namespace aerilo::assetgen
