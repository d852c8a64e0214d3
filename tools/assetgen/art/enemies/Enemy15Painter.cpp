#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PiecePainting.h"
#include "common/Shapes.h"

namespace aerilo::assetgen {

namespace {

// The swordfish's polygons, in the order of its table.
enum Piece : std::size_t {
    Sword = 0,
    Head = 1,
    TailBody = 2,
    UpperLobe = 3,
    LowerLobe = 4,
    Sail = 5,
    PectoralFin = 6,
    TailStem = 7,
    FinletTop = 8,
    FinletBottom = 9,
    PelvicFin = 10,
};

const Colour kBack = rgb(0x2F7FD8);
const Colour kBelly = rgb(0xEAF7FF);
const Colour kFin = rgb(0x3558B8);
const Colour kFinDeep = rgb(0x22357E);
const Colour kSeam = rgb(0x1E2E6A, 0.55);

} // namespace

// A sky swordfish darting right to left, its sword levelled at the player.
void paintEnemy15(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    canvas.beginClip();

    for (const std::size_t fin :
         {Sail, UpperLobe, LowerLobe, FinletTop, FinletBottom, PelvicFin, TailStem}) {
        pieces::fill(canvas, fin, kFin.lighter(0.2), kFinDeep);
        pieces::seam(canvas, fin, 2.0, kSeam);
    }
    // Spots along the sail.
    for (const double x : {122.0, 146.0, 170.0}) {
        cairo_new_path(cr);
        pieces::circle(canvas, x, 42.0, 3.0);
        palette::sky.withAlpha(0.8).apply(cr);
        cairo_fill(cr);
    }
    pieces::fill(canvas, Sword, rgb(0xE6EEF8), rgb(0x9FB1CC));

    // One gradient over both halves of the body: blue back, pale belly.
    for (const std::size_t part : {TailBody, Head}) {
        cairo_new_path(cr);
        canvas.addPolygon(part);
        shapes::fillVertical(cr, canvas.toCairoY(41.0), canvas.toCairoY(10.0), kBack, kBelly);
    }
    // Stripes down the flank.
    for (const double x : {150.0, 176.0, 202.0, 226.0}) {
        cairo_new_path(cr);
        canvas.moveTo(x, 40.0);
        canvas.lineTo(x + 4.0, 22.0);
        shapes::strokeRound(cr, 4.0, palette::sky.withAlpha(0.7));
    }
    // Gill line.
    cairo_new_path(cr);
    canvas.moveTo(114.0, 36.0);
    cairo_curve_to(cr, 122.0, canvas.toCairoY(28.0), 122.0, canvas.toCairoY(20.0), 114.0,
                   canvas.toCairoY(13.0));
    shapes::strokeRound(cr, 2.5, kSeam);
    pieces::fill(canvas, PectoralFin, kFin.lighter(0.2), kFinDeep);
    pieces::seam(canvas, PectoralFin, 2.0, kSeam);

    pieces::EyeLook look;
    look.iris = rgb(0xFFB020);
    look.ink = palette::ink;
    look.lookX = -0.5;
    look.browTilt = 1.0;
    pieces::eye(canvas, 94.0, 28.0, 6.0, look);

    canvas.endClip();
    pieces::outlineUnion(canvas, 3.0, palette::ink);
}

} // namespace aerilo::assetgen
