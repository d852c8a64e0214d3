#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PiecePainting.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

// The sun's table: its round body, then its eighteen rays.
constexpr std::size_t kBody = 0;
constexpr std::size_t kFirstRay = 1;
constexpr std::size_t kRayTip = 3; // each ray's outermost vertex

constexpr double kCentre = 401.0;
constexpr double kBodyRadius = 272.0;

const Colour kFlameTip = rgb(0xFF4A2A);
const Colour kFlame = rgb(0xFF8A1F);
const Colour kFlameCore = rgb(0xFFD23A);
const Colour kFaceLight = rgb(0xFFF3A6);
const Colour kFace = rgb(0xFFC533);
const Colour kFaceRim = rgb(0xFF8E1F);

void rays(const EnemyCanvas& canvas) {
    const std::size_t count = canvas.table().polygons.size();
    for (std::size_t i = kFirstRay; i < count; ++i) {
        pieces::fillRadial(canvas, i, kCentre, kCentre, 400.0, kFlameCore, kFlameTip);
        pieces::rib(canvas, i, kRayTip, 14.0, kFlameCore.withAlpha(0.8));
        pieces::seam(canvas, i, 6.0, kFlame.darker(0.15));
    }
}

void face(const EnemyCanvas& canvas) {
    cairo_t* cr = canvas.cairo();
    // Rosy cheeks.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        pieces::ellipse(canvas, kCentre + side * 150.0, 350.0, 46.0, 30.0);
        palette::coral.withAlpha(0.45).apply(cr);
        cairo_fill(cr);
    }
    pieces::EyeLook look;
    look.iris = rgb(0xE0521F);
    look.ink = palette::ink;
    look.lookX = -0.35;
    look.lookY = -0.1;
    look.browTilt = -1.0;
    pieces::eye(canvas, kCentre - 92.0, 440.0, 46.0, look);
    look.browTilt = 1.0;
    pieces::eye(canvas, kCentre + 92.0, 440.0, 46.0, look);

    // A wide, toothy grin.
    cairo_new_path(cr);
    canvas.moveTo(kCentre - 120.0, 330.0);
    cairo_curve_to(cr, kCentre - 80.0, canvas.toCairoY(232.0), kCentre + 80.0,
                   canvas.toCairoY(232.0), kCentre + 120.0, canvas.toCairoY(330.0));
    cairo_curve_to(cr, kCentre + 40.0, canvas.toCairoY(306.0), kCentre - 40.0,
                   canvas.toCairoY(306.0), kCentre - 120.0, canvas.toCairoY(330.0));
    cairo_close_path(cr);
    rgb(0x9A2A2A).apply(cr);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int tooth = -2; tooth <= 2; ++tooth) {
        const double x = kCentre + tooth * 36.0;
        canvas.moveTo(x - 15.0, 314.0);
        canvas.lineTo(x + 15.0, 314.0);
        canvas.lineTo(x, 290.0);
        cairo_close_path(cr);
    }
    palette::white.apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    canvas.moveTo(kCentre - 120.0, 330.0);
    cairo_curve_to(cr, kCentre - 80.0, canvas.toCairoY(232.0), kCentre + 80.0,
                   canvas.toCairoY(232.0), kCentre + 120.0, canvas.toCairoY(330.0));
    cairo_curve_to(cr, kCentre + 40.0, canvas.toCairoY(306.0), kCentre - 40.0,
                   canvas.toCairoY(306.0), kCentre - 120.0, canvas.toCairoY(330.0));
    cairo_close_path(cr);
    shapes::strokeRound(cr, 9.0, palette::ink);
}

} // namespace

// A giant blazing sun, grinning, ringed with flame rays: the biggest enemy.
void paintEnemy13(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    canvas.beginClip();
    rays(canvas);
    pieces::fillRadial(canvas, kBody, kCentre - 60.0, kCentre + 80.0, kBodyRadius * 1.25,
                       kFaceLight, kFace);
    // A warm ring just inside the rim, and a shine on the upper left.
    cairo_new_path(cr);
    canvas.addPolygon(kBody);
    shapes::strokeRound(cr, 44.0, kFaceRim.withAlpha(0.55));
    cairo_new_path(cr);
    pieces::ellipse(canvas, kCentre - 120.0, kCentre + 150.0, 70.0, 38.0);
    palette::white.withAlpha(0.45).apply(cr);
    cairo_fill(cr);
    face(canvas);
    canvas.endClip();
    pieces::outlineUnion(canvas, 8.0, palette::ink);
}

} // namespace aerilo::assetgen
