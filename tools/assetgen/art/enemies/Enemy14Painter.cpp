#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PiecePainting.h"
#include "common/Shapes.h"

namespace aerilo::assetgen {

namespace {

// The rocket's polygons, in the order of its table.
enum Piece : std::size_t {
    Nose = 0,
    FrontBody = 1,
    RearBody = 2,
    Band = 3,
    Nozzle = 4,
    Flame = 5,
    TopFin = 6,
    BottomFin = 7,
    TopCanard = 8,
    BottomCanard = 9,
    SideFin = 10,
};

const Colour kHull = rgb(0xF4F6FF);
const Colour kHullShade = rgb(0xAEB8DA);
const Colour kPaint = palette::coral;
const Colour kPaintDeep = palette::coralDeep;
const Colour kSeam = rgb(0x5A6796, 0.6);

} // namespace

// A toy-bright rocket flying right to left, grinning nose first, fins at the
// back and a roaring flame behind.
void paintEnemy14(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    canvas.beginClip();

    pieces::fillRadial(canvas, Flame, 338.0, 30.0, 62.0, palette::white, palette::sunnyDeep);
    cairo_new_path(cr);
    canvas.moveTo(398.0, 30.0);
    canvas.lineTo(362.0, 40.0);
    canvas.lineTo(340.0, 36.0);
    canvas.lineTo(340.0, 24.0);
    canvas.lineTo(362.0, 20.0);
    cairo_close_path(cr);
    palette::coral.withAlpha(0.35).apply(cr);
    cairo_fill(cr);

    for (const std::size_t fin : {TopFin, BottomFin, TopCanard, BottomCanard}) {
        pieces::fill(canvas, fin, kPaint, kPaintDeep);
    }
    pieces::fill(canvas, Nozzle, rgb(0x8790B8), rgb(0x4A5380));
    pieces::seam(canvas, Nozzle, 3.0, kSeam);
    for (const std::size_t part : {FrontBody, RearBody}) {
        pieces::fill(canvas, part, kHull, kHullShade);
        pieces::seam(canvas, part, 2.5, kSeam);
    }
    // A long shine along the top of the hull.
    cairo_new_path(cr);
    canvas.moveTo(74.0, 41.0);
    canvas.lineTo(290.0, 41.0);
    shapes::strokeRound(cr, 4.0, palette::white.withAlpha(0.9));
    pieces::fill(canvas, Band, palette::sunny, palette::sunnyDeep);
    pieces::seam(canvas, Band, 2.5, kSeam);
    // A porthole.
    cairo_new_path(cr);
    pieces::circle(canvas, 112.0, 30.0, 9.0);
    shapes::fillRadial(cr, 109.0, canvas.toCairoY(33.0), 10.0, palette::sky.lighter(0.5),
                       palette::skyDeep, true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    pieces::fill(canvas, SideFin, kPaint, kPaintDeep);
    pieces::seam(canvas, SideFin, 2.5, kSeam);

    // The nose with a scowling eye and a grin.
    pieces::fill(canvas, Nose, kPaint.lighter(0.15), kPaintDeep);
    pieces::seam(canvas, Nose, 2.5, kSeam);
    pieces::EyeLook look;
    look.iris = palette::skyDeep;
    look.ink = palette::ink;
    look.lookX = -0.5;
    look.browTilt = 1.0;
    pieces::eye(canvas, 42.0, 33.0, 6.5, look);
    cairo_new_path(cr);
    canvas.moveTo(14.0, 24.0);
    cairo_curve_to(cr, 24.0, canvas.toCairoY(19.0), 40.0, canvas.toCairoY(20.0), 52.0,
                   canvas.toCairoY(24.0));
    shapes::strokeRound(cr, 2.5, palette::ink);

    canvas.endClip();
    pieces::outlineUnion(canvas, 3.0, palette::ink);
}

} // namespace aerilo::assetgen
