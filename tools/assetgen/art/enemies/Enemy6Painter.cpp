#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/RoundFoePainter.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

// A sky puffer blown up to its fullest: a round golden body bristling with
// short spines, a cream belly, a little fin, a pout and a furious stare to
// the left.
void paintEnemy6(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const foe::RoundFoeStart start(canvas, rgb(0xF2A93B), rgb(0xFFE98A), rgb(0xE88A2A));
    const foe::Box& box = start.box;
    const foe::Oval& oval = start.oval;
    const double pi = std::numbers::pi;
    // The belly, paler and lit from below by the sky.
    cairo_new_path(cr);
    foe::ellipsePath(cr, oval.cx + 10.0, oval.cy - 78.0, 128.0, 78.0);
    shapes::fillVertical(cr, oval.cy - 20.0, oval.cy - 156.0, rgb(0xFFF3CF, 0.0),
                         rgb(0xFFF6DC, 0.95));
    // Brown spots on the back.
    struct Spot {
        double x, y, r;
    };
    for (const Spot& spot :
         {Spot{200.0, 262.0, 11.0}, Spot{238.0, 232.0, 8.0}, Spot{262.0, 196.0, 10.0},
          Spot{150.0, 282.0, 7.0}, Spot{224.0, 275.0, 6.0}}) {
        cairo_new_path(cr);
        cairo_arc(cr, spot.x, spot.y, spot.r, 0.0, 2.0 * pi);
        rgb(0xC4702B, 0.55).apply(cr);
        cairo_fill(cr);
    }
    // Spines: an outer ring up to the rim, and a sparser ring on the skin.
    foe::ovalSpikes(cr, oval, 30, 0.0, 0.82, 1.02, 6.0, rgb(0xB8621F));
    foe::ovalSpikes(cr, oval, 30, 0.0, 0.84, 0.98, 2.6, rgb(0xFFF1C2));
    foe::ovalSpikes(cr, oval, 20, pi / 20.0, 0.58, 0.7, 4.0, rgb(0xC9752A, 0.8));
    foe::gloss(cr, box, 0.5);

    // A pectoral fin, fanned out.
    cairo_save(cr);
    cairo_translate(cr, 214.0, 128.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_curve_to(cr, 30.0, 40.0, 62.0, 30.0, 66.0, 6.0);
    cairo_curve_to(cr, 60.0, -20.0, 34.0, -30.0, 0.0, 0.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, 40.0, -30.0, rgb(0xFF8A5E), rgb(0xE8563F), true);
    shapes::strokeRound(cr, 4.0, palette::ink);
    for (const double t : {0.25, 0.5, 0.75}) {
        cairo_move_to(cr, 6.0, 0.0);
        cairo_line_to(cr, 62.0 - 8.0 * std::fabs(t - 0.5), -26.0 + 60.0 * t);
        shapes::strokeRound(cr, 2.0, rgb(0xB83A30));
    }
    cairo_restore(cr);

    // The face, looking left at the rider.
    foe::eye(cr, 88.0, 190.0, 30.0, -0.85, -0.2);
    foe::eye(cr, 164.0, 196.0, 27.0, -0.85, -0.2);
    foe::angryBrow(cr, 88.0, 232.0, 28.0, 120.0, 18.0, 9.0);
    foe::angryBrow(cr, 166.0, 235.0, 26.0, 136.0, 18.0, 9.0);
    // Blushed cheeks and the pout.
    cairo_new_path(cr);
    foe::ellipsePath(cr, 150.0, 150.0, 17.0, 9.0);
    palette::blush.apply(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    foe::ellipsePath(cr, 72.0, 128.0, 20.0, 16.0);
    rgb(0xFF7A7A).apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 5.0, palette::ink);
    cairo_new_path(cr);
    foe::ellipsePath(cr, 70.0, 128.0, 8.0, 6.0);
    palette::ink.apply(cr);
    cairo_fill(cr);

    foe::ovalOutline(cr, oval, 6.0);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
