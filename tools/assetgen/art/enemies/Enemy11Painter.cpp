#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/RoundFoePainter.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

// A sky urchin: a violet ball of long lilac spines with pink tips round a
// small round body that scowls to the left.
void paintEnemy11(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const foe::RoundFoeStart start(canvas, rgb(0x3E2466), rgb(0x6A43A8), rgb(0x2E1A52));
    const foe::Oval& oval = start.oval;
    const double pi = std::numbers::pi;
    // Two crowns of spines, the long ones reaching the rim.
    foe::ovalSpikes(cr, oval, 18, pi / 18.0, 0.35, 0.86, 6.0, rgb(0x9C7AD8));
    foe::ovalSpikes(cr, oval, 18, 0.0, 0.35, 1.04, 7.0, rgb(0xFF9ED2));
    foe::ovalSpikes(cr, oval, 18, 0.0, 0.35, 0.9, 6.2, rgb(0xD9C2FF));

    // The body in the middle.
    const foe::Box core{oval.cx - 44.0, oval.cy - 42.0, oval.cx + 44.0, oval.cy + 44.0};
    cairo_new_path(cr);
    foe::ellipsePath(cr, core.centreX(), core.centreY(), 44.0, 43.0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    foe::roundBody(cr, core, rgb(0xB48CF0), rgb(0x5B3596));
    foe::gloss(cr, core, 0.55);
    cairo_restore(cr);
    shapes::strokeRound(cr, 5.0, palette::ink);

    foe::eye(cr, oval.cx - 18.0, oval.cy + 6.0, 12.0, -0.85, -0.2);
    foe::eye(cr, oval.cx + 14.0, oval.cy + 8.0, 11.0, -0.85, -0.2);
    foe::angryBrow(cr, oval.cx - 18.0, oval.cy + 24.0, 11.0, oval.cx - 4.0, 8.0, 5.0);
    foe::angryBrow(cr, oval.cx + 15.0, oval.cy + 25.0, 10.0, oval.cx + 2.0, 8.0, 5.0);
    // A tight little frown with one fang.
    cairo_new_path(cr);
    cairo_move_to(cr, oval.cx - 16.0, oval.cy - 20.0);
    cairo_curve_to(cr, oval.cx - 8.0, oval.cy - 13.0, oval.cx + 2.0, oval.cy - 13.0, oval.cx + 8.0,
                   oval.cy - 19.0);
    shapes::strokeRound(cr, 4.0, palette::ink);
    cairo_new_path(cr);
    cairo_move_to(cr, oval.cx - 8.0, oval.cy - 15.5);
    cairo_line_to(cr, oval.cx - 4.0, oval.cy - 23.0);
    cairo_line_to(cr, oval.cx - 1.0, oval.cy - 15.0);
    cairo_close_path(cr);
    palette::white.apply(cr);
    cairo_fill(cr);

    foe::ovalOutline(cr, oval, 5.0);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
