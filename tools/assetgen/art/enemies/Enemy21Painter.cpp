#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

// A thistle: a spiny green bulb with a cross face under a brush of purple
// florets, nodding on a long stem. Only the head is deadly; the stem below
// it is soft and smooth.
enum Piece : std::size_t {
    Bulb,
    Brush,
    FirstThorn,
};
// Thorns 2 to 7 grow out of the bulb, 8 to 12 out of the brush.
constexpr std::size_t kFirstBrushThorn = 8;

const Colour kStem = rgb(0x8FCB7A);
const Colour kStemShade = rgb(0x6BAA62);
const Colour kBulbLight = rgb(0x9BE07A);
const Colour kBulbDeep = rgb(0x3F9A45);
const Colour kBrushLight = rgb(0xF09BEA);
const Colour kBrushDeep = rgb(0x9A3FC0);

// The stem and two leaves: muted, rounded, drawn with a thin soft outline so
// that they read as part of the scenery rather than the creature.
void paintStem(const EnemyCanvas& canvas, double topY) {
    cairo_t* cr = canvas.cairo();
    const double x = 55.0;
    cairo_move_to(cr, x - 2.0, canvas.toCairoY(0.0));
    cairo_curve_to(cr, x - 12.0, canvas.toCairoY(topY * 0.35), x + 10.0,
                   canvas.toCairoY(topY * 0.7), x, canvas.toCairoY(topY + 10.0));
    shapes::strokeRound(cr, 13.0, kStemShade.withAlpha(0.9));
    cairo_move_to(cr, x - 2.0, canvas.toCairoY(0.0));
    cairo_curve_to(cr, x - 12.0, canvas.toCairoY(topY * 0.35), x + 10.0,
                   canvas.toCairoY(topY * 0.7), x, canvas.toCairoY(topY + 10.0));
    shapes::strokeRound(cr, 8.0, kStem);
    for (const double side : {-1.0, 1.0}) {
        const double leafY = canvas.toCairoY(side < 0 ? topY * 0.42 : topY * 0.66);
        cairo_save(cr);
        cairo_translate(cr, x + side * 22.0, leafY);
        cairo_rotate(cr, side * 0.5);
        shapes::ellipse(cr, 0.0, 0.0, 22.0, 8.0);
        cairo_restore(cr);
        shapes::fillVertical(cr, leafY - 10.0, leafY + 10.0, kStem.lighter(0.2), kStemShade, true);
        shapes::strokeRound(cr, 2.0, kStemShade.darker(0.2));
    }
}

} // namespace

void paintEnemy21(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds bulb = pieceBounds(canvas, Bulb);
    const PieceBounds brush = pieceBounds(canvas, Brush);
    // Where the thorns grow from, in the polygons' frame (y up).
    const ShapePoint bulbCentre{static_cast<float>(bulb.centreX()),
                                static_cast<float>(canvas.toCairoY(bulb.centreY()))};
    const ShapePoint brushRoot{static_cast<float>(brush.centreX()),
                               static_cast<float>(canvas.toCairoY(brush.bottom) - 20.0)};
    paintStem(canvas, bulbCentre.y - 60.0);

    const auto& polygons = canvas.table().polygons;
    for (std::size_t i = FirstThorn; i < polygons.size(); ++i) {
        if (i < kFirstBrushThorn) {
            paintSpike(canvas, i, bulbCentre, rgb(0xB7D96A), rgb(0xF4FFC8),
                       palette::white.withAlpha(0.3), 3.0);
        } else {
            paintSpike(canvas, i, brushRoot, kBrushDeep, kBrushLight, palette::white.withAlpha(0.3),
                       3.0);
        }
    }

    // The brush: fine florets fanning up out of the bulb.
    beginPiece(canvas, Brush);
    fillPieceVertical(canvas, Brush, kBrushLight, kBrushDeep);
    const double rootX = brush.centreX();
    const double rootY = brush.bottom + 20.0;
    for (int i = -6; i <= 6; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * 0.11;
        cairo_move_to(cr, rootX, rootY);
        cairo_line_to(cr, rootX + std::cos(angle) * 170.0, rootY + std::sin(angle) * 170.0);
        shapes::strokeRound(
            cr, 2.0, (i % 2 == 0 ? palette::white : kBrushDeep).withAlpha(i % 2 == 0 ? 0.45 : 0.5));
    }
    endPiece(canvas, Brush, 3.0);

    // The bulb, scaled like a pine cone, with its face.
    beginPiece(canvas, Bulb);
    fillPieceRadial(canvas, Bulb, bulb.centreX() - 16.0, bulb.top + 60.0, 150.0, kBulbLight,
                    kBulbDeep);
    for (double d = -200.0; d < 300.0; d += 26.0) {
        cairo_move_to(cr, bulb.left - 10.0, bulb.top + d);
        cairo_line_to(cr, bulb.right + 10.0, bulb.top + d + 60.0);
        cairo_move_to(cr, bulb.right + 10.0, bulb.top + d);
        cairo_line_to(cr, bulb.left - 10.0, bulb.top + d + 60.0);
    }
    shapes::strokeRound(cr, 2.0, kBulbDeep.darker(0.15).withAlpha(0.5));
    const double faceY = bulb.top + 62.0;
    paintCrossEyes(cr, bulb.centreX(), faceY, 34.0, 10.0);
    cairo_move_to(cr, bulb.centreX() - 12.0, faceY + 34.0);
    cairo_curve_to(cr, bulb.centreX() - 4.0, faceY + 27.0, bulb.centreX() + 4.0, faceY + 27.0,
                   bulb.centreX() + 12.0, faceY + 34.0);
    shapes::strokeRound(cr, 3.5, palette::ink);
    shapes::ellipse(cr, bulb.centreX() - 14.0, bulb.top + 30.0, 7.0, 14.0);
    palette::white.withAlpha(0.35).apply(cr);
    cairo_fill(cr);
    endPiece(canvas, Bulb);
}

} // namespace aerilo::assetgen
