#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"
#include "play/stage/enemies/EnemyKinds.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace aerilo::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

const Colour kScaleLight = rgb(0x5ED39A);
const Colour kScaleDark = rgb(0x23806A);
const Colour kBelly = rgb(0xFFF1C9);
const Colour kBellyLine = rgb(0xD9B878);
const Colour kFlame = rgb(0xFF8A3D);
const Colour kHorn = rgb(0xFFE07A);

// The body's wave: where the belly's upper edge lies at x, for a phase that
// runs once round over the eight frames, so the ripple travels to the tail.
double bellyEdge(double x, double phase) {
    return 72.0 + 6.0 * std::sin(x / 46.0 - phase);
}

void paintBody(cairo_t* cr, double phase) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0.0, 40.0, 640.0, 90.0);
    shapes::fillVertical(cr, 125.0, 50.0, kScaleDark, kScaleLight);
    // A ridge of little spines along the back, rising and falling as the
    // ripple runs down the body.
    cairo_new_path(cr);
    for (double x = 150.0; x < 560.0; x += 16.0) {
        const double rise = 7.0 + 4.0 * std::sin(x / 46.0 - phase);
        cairo_move_to(cr, x - 7.0, 105.0);
        cairo_line_to(cr, x + 4.0, 105.0 + rise);
        cairo_line_to(cr, x + 8.0, 105.0);
        cairo_close_path(cr);
    }
    kFlame.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.0, palette::ink);
    // Scales on the back: rows of little arcs.
    for (int row = 0; row < 2; ++row) {
        const double y = 88.0 + row * 8.0;
        for (double x = 130.0 + row * 7.0; x < 590.0; x += 14.0) {
            const double wave = 3.0 * std::sin(x / 46.0 - phase);
            cairo_new_path(cr);
            cairo_arc_negative(cr, x, y + wave, 7.0, kPi, 0.0);
            shapes::strokeRound(cr, 1.6, rgb(0xA8F0C8, 0.55));
        }
    }
    // The belly: cream plates under the wavy edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 90.0, 30.0);
    for (double x = 90.0; x <= 640.0; x += 5.0) {
        cairo_line_to(cr, x, bellyEdge(x, phase));
    }
    cairo_line_to(cr, 640.0, 30.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, 80.0, 50.0, kBelly, rgb(0xF2D9A0), true);
    shapes::strokeRound(cr, 3.0, palette::ink.withAlpha(0.8));
    for (double x = 110.0; x < 600.0; x += 18.0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, bellyEdge(x, phase) - 2.0);
        cairo_line_to(cr, x - 4.0, 48.0);
        shapes::strokeRound(cr, 1.8, kBellyLine);
    }
}

// A little gold claw tucked under the belly.
void claw(cairo_t* cr, double x, double phase) {
    const double swing = 4.0 * std::sin(phase + x / 60.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 10.0, 66.0);
    cairo_line_to(cr, x + swing - 12.0, 54.0);
    cairo_line_to(cr, x + swing - 4.0, 57.0);
    cairo_line_to(cr, x + swing + 2.0, 53.0);
    cairo_line_to(cr, x + swing + 8.0, 58.0);
    cairo_line_to(cr, x + 10.0, 66.0);
    cairo_close_path(cr);
    kHorn.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.5, palette::ink);
}

// A bat-like wing on the back, beating: raised, its tip reaches the top of
// the body; lowered, it lies flat along the flank.
void wing(cairo_t* cr, double x, double beat) {
    const double tipY = 96.0 + 20.0 * beat;
    const double baseY = 96.0;
    const double span = 120.0;
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseY);
    cairo_curve_to(cr, x + 30.0, tipY + 14.0, x + 70.0, tipY + 18.0, x + span, tipY + 8.0);
    // A scalloped trailing edge back down to the body, one scallop a rib.
    cairo_curve_to(cr, x + span - 14.0, tipY - 6.0, x + span - 20.0, baseY - 16.0, x + 84.0,
                   baseY - 12.0);
    cairo_curve_to(cr, x + 76.0, baseY - 22.0, x + 58.0, baseY - 22.0, x + 50.0, baseY - 12.0);
    cairo_curve_to(cr, x + 40.0, baseY - 20.0, x + 22.0, baseY - 18.0, x + 18.0, baseY - 8.0);
    cairo_curve_to(cr, x + 10.0, baseY - 10.0, x, baseY - 6.0, x, baseY);
    cairo_close_path(cr);
    shapes::fillVertical(cr, tipY + 18.0, baseY - 22.0, rgb(0xFFB0A0), rgb(0xE8564A), true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    // The ribs, from the shoulder to each scallop's point and to the tip.
    for (const auto& [rx, ry] : {std::pair{18.0, baseY - 8.0}, std::pair{50.0, baseY - 12.0},
                                 std::pair{84.0, baseY - 12.0}, std::pair{span, tipY + 8.0}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 4.0, baseY + 1.0);
        cairo_curve_to(cr, x + rx * 0.4, tipY + 6.0, x + rx * 0.7, (ry + tipY) / 2.0 + 4.0, x + rx,
                       ry);
        shapes::strokeRound(cr, 2.2, rgb(0xB83A30));
    }
    cairo_new_path(cr);
    cairo_arc(cr, x + 2.0, baseY, 5.0, 0.0, 2.0 * kPi);
    kHorn.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 2.0, palette::ink);
}

void paintHead(cairo_t* cr, double phase) {
    // Mane: flame tufts streaming back from the head.
    for (int i = 0; i < 5; ++i) {
        const double x = 96.0 + i * 22.0;
        const double flick = 3.0 * std::sin(phase * 2.0 + i);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 96.0);
        cairo_curve_to(cr, x + 6.0, 112.0, x + 18.0 + flick, 120.0, x + 34.0 + flick, 124.0);
        cairo_curve_to(cr, x + 24.0, 114.0, x + 24.0, 104.0, x + 20.0, 94.0);
        cairo_close_path(cr);
        shapes::fillVertical(cr, 124.0, 94.0, palette::sunny, kFlame, true);
        shapes::strokeRound(cr, 2.5, palette::ink);
    }
    // Horns swept back along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 64.0, 100.0);
    cairo_curve_to(cr, 84.0, 112.0, 104.0, 118.0, 138.0, 124.0);
    cairo_curve_to(cr, 110.0, 110.0, 92.0, 100.0, 80.0, 96.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, 124.0, 96.0, rgb(0xFFF6C8), kHorn, true);
    shapes::strokeRound(cr, 2.5, palette::ink);

    // The head: a paler snout over an open jaw full of fangs.
    cairo_new_path(cr);
    cairo_move_to(cr, -4.0, 80.0);
    cairo_curve_to(cr, 20.0, 100.0, 64.0, 112.0, 118.0, 106.0);
    cairo_curve_to(cr, 134.0, 94.0, 136.0, 70.0, 124.0, 58.0);
    cairo_curve_to(cr, 80.0, 52.0, 30.0, 56.0, -4.0, 72.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, 110.0, 52.0, rgb(0x8CE8B8), rgb(0x3FB58A), true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    // The open mouth: a dark wedge with fangs above and below.
    cairo_new_path(cr);
    cairo_move_to(cr, 2.0, 77.0);
    cairo_curve_to(cr, 30.0, 78.0, 60.0, 76.0, 84.0, 72.0);
    cairo_curve_to(cr, 60.0, 64.0, 30.0, 63.0, 6.0, 70.0);
    cairo_close_path(cr);
    rgb(0x7A1F3A).apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, 3.0, palette::ink);
    cairo_new_path(cr);
    for (const double x : {14.0, 28.0, 42.0, 56.0}) {
        const double top = 77.5 - (x - 2.0) * 0.04;
        cairo_move_to(cr, x - 4.0, top);
        cairo_line_to(cr, x, top - 6.0);
        cairo_line_to(cr, x + 4.0, top);
        cairo_close_path(cr);
        const double bottom = 69.0 - (x - 6.0) * 0.02;
        cairo_move_to(cr, x + 3.0, bottom);
        cairo_line_to(cr, x + 7.0, bottom + 5.5);
        cairo_line_to(cr, x + 11.0, bottom);
        cairo_close_path(cr);
    }
    palette::white.apply(cr);
    cairo_fill(cr);
    // Nostril.
    cairo_new_path(cr);
    foe::ellipsePath(cr, 14.0, 87.0, 4.0, 2.5);
    palette::ink.apply(cr);
    cairo_fill(cr);
    // The eye: gold with a slit, under a heavy brow.
    cairo_new_path(cr);
    foe::ellipsePath(cr, 74.0, 92.0, 13.0, 10.0);
    shapes::fillRadial(cr, 72.0, 94.0, 14.0, rgb(0xFFF3A0), palette::sunnyDeep, true);
    shapes::strokeRound(cr, 3.0, palette::ink);
    cairo_new_path(cr);
    foe::ellipsePath(cr, 70.0, 92.0, 3.0, 8.0);
    palette::ink.apply(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 77.0, 96.0, 2.6, 0.0, 2.0 * kPi);
    palette::white.apply(cr);
    cairo_fill(cr);
    foe::angryBrow(cr, 76.0, 105.0, 16.0, 60.0, 9.0, 5.5);
    // Whiskers streaming back, swaying with the wave.
    const double sway = 5.0 * std::sin(phase);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 20.0, 80.0 + side * 2.0);
        cairo_curve_to(cr, 60.0, 80.0 + side * 20.0 + sway, 110.0, 80.0 + side * 10.0 - sway, 170.0,
                       82.0 + side * 24.0 + sway);
        shapes::strokeRound(cr, 2.5, kHorn);
    }
}

// The tail: a tuft of flame streaming from the tip.
void paintTail(cairo_t* cr, double phase) {
    for (int i = 0; i < 4; ++i) {
        const double y = 62.0 + i * 16.0;
        const double flick = 5.0 * std::sin(phase + i * 1.7);
        cairo_new_path(cr);
        cairo_move_to(cr, 548.0, 86.0);
        cairo_curve_to(cr, 580.0, y + flick, 610.0, y + flick, 640.0, y + 6.0 + flick);
        cairo_curve_to(cr, 610.0, y - 10.0 + flick, 580.0, y - 8.0, 548.0, 80.0);
        cairo_close_path(cr);
        shapes::fillVertical(cr, y + 10.0, y - 10.0, palette::sunny, kFlame, true);
        shapes::strokeRound(cr, 2.5, palette::ink);
    }
}

} // namespace

// A long sky dragon swimming through the air, head first to the left. Its
// hit polygon is one long hexagon; everything it shows is painted inside
// it, in every frame: the wings beat and the body's ripple runs to the tail
// over the eight frames while the polygon stays still.
void paintDoragon(const EnemyCanvas& canvas, int animationFrame) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const double phase = 2.0 * kPi * (animationFrame - 1) / DRAGON_FRAME_COUNT;
    const double beat = std::sin(phase);
    const foe::YUpScope yUp(canvas);
    foe::fillAllPolygons(cr, table, kScaleDark);
    foe::clipToAllPolygons(cr, table);
    paintBody(cr, phase);
    for (const double x : {190.0, 420.0}) {
        claw(cr, x, phase);
    }
    paintTail(cr, phase);
    wing(cr, 220.0, beat);
    wing(cr, 420.0, std::sin(phase - kPi / 2.0));
    paintHead(cr, phase);
    foe::outlineAllPolygons(cr, table, 8.0, palette::ink);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
