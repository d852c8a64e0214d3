#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/RoundFoePainter.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

// A little chestnut burr: a green husk of pale needles split open on a
// glossy brown nut that glares to the left.
void paintEnemy28(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const foe::RoundFoeStart start(canvas, rgb(0x5DA83A), rgb(0xB6E86A), rgb(0x3F8A2C));
    const foe::Oval& oval = start.oval;
    const double pi = std::numbers::pi;
    foe::ovalSpikes(cr, oval, 24, pi / 24.0, 0.45, 1.05, 2.8, rgb(0xF4F8C4));
    foe::ovalSpikes(cr, oval, 24, 0.0, 0.4, 0.86, 2.4, rgb(0xD6EC8A));

    // The nut, peeking out of the split husk.
    cairo_new_path(cr);
    foe::ellipsePath(cr, oval.cx - 1.0, oval.cy - 2.0, 16.0, 15.0);
    const foe::Box nut{oval.cx - 17.0, oval.cy - 17.0, oval.cx + 15.0, oval.cy + 13.0};
    cairo_save(cr);
    cairo_clip_preserve(cr);
    foe::roundBody(cr, nut, rgb(0xC07A45), rgb(0x6E3B1E));
    cairo_new_path(cr);
    cairo_rectangle(cr, nut.left, nut.bottom, nut.width(), 7.0);
    rgb(0xE8C79A).apply(cr);
    cairo_fill(cr);
    foe::gloss(cr, nut, 0.6);
    cairo_restore(cr);
    shapes::strokeRound(cr, 3.0, palette::ink);

    foe::eye(cr, oval.cx - 8.0, oval.cy + 1.0, 5.0, -0.85, -0.2);
    foe::eye(cr, oval.cx + 6.0, oval.cy + 2.0, 4.6, -0.85, -0.2);
    foe::angryBrow(cr, oval.cx - 8.0, oval.cy + 9.0, 5.0, oval.cx - 2.0, 4.0, 2.4);
    foe::angryBrow(cr, oval.cx + 6.5, oval.cy + 9.5, 4.6, oval.cx + 1.0, 4.0, 2.4);

    foe::ovalOutline(cr, oval, 3.5);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
