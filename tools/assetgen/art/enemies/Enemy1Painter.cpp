#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <numbers>

namespace aerilo::assetgen {

// A grumpy round bomb: a navy shell with a brass collar on its flat top, a
// fuse spark already burning inside the collar, and a cross little face
// glaring to the left.
void paintEnemy1(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const foe::Box box = foe::allPolygonsBox(table);
    const foe::YUpScope yUp(canvas);
    foe::fillAllPolygons(cr, table, rgb(0x2A3160));
    foe::clipToAllPolygons(cr, table);
    {
        foe::roundBody(cr, box, rgb(0x6C79B8), rgb(0x1E2449));
        // The collar the fuse burns in.
        cairo_new_path(cr);
        cairo_rectangle(cr, 24.0, 69.0, 32.0, 14.0);
        shapes::fillVertical(cr, 69.0, 83.0, palette::sunnyDeep, palette::sunny);
        cairo_move_to(cr, 22.0, 69.5);
        cairo_line_to(cr, 58.0, 69.5);
        shapes::strokeRound(cr, 3.0, palette::ink);
        // The spark.
        shapes::glow(cr, 39.0, 77.0, 9.0, palette::white);
        cairo_new_path(cr);
        shapes::star(cr, 39.0, 76.5, 6.5, 2.6, 5, std::numbers::pi / 2.0);
        palette::white.apply(cr);
        cairo_fill(cr);
        foe::gloss(cr, box, 0.45);
        // The face, looking left towards the rider.
        foe::eye(cr, 25.0, 40.0, 8.0, -0.8, -0.2);
        foe::eye(cr, 46.0, 40.0, 8.0, -0.8, -0.2);
        foe::angryBrow(cr, 24.0, 51.0, 8.0, 32.0, 6.0, 3.5);
        foe::angryBrow(cr, 47.0, 51.0, 8.0, 39.0, 6.0, 3.5);
        cairo_new_path(cr);
        cairo_move_to(cr, 28.0, 23.0);
        cairo_curve_to(cr, 32.0, 28.0, 40.0, 28.0, 44.0, 23.0);
        shapes::strokeRound(cr, 3.0, palette::ink);
    }
    foe::outlineAllPolygons(cr, table, 6.0, palette::ink);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
