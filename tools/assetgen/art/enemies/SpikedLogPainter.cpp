#include "art/enemies/SpikedLogPainter.h"

#include "art/Palette.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <cmath>

namespace aerilo::assetgen {

namespace {

constexpr std::size_t kTrunk = 0;
constexpr std::size_t kFirstEnd = 1;
constexpr std::size_t kFirstBand = 3;

const Colour kWoodLight = rgb(0xD9995A);
const Colour kWoodDark = rgb(0x8A5530);
const Colour kCutLight = rgb(0xF3D39A);
const Colour kCutDark = rgb(0xC98F55);
const Colour kIron = rgb(0x3E4563);
const Colour kSteelLight = rgb(0xF1F4FA);
const Colour kSteelShade = rgb(0x9AA5BF);

// Coordinates along the log (a) and across it (c), so one routine draws the
// upright log and the lying one.
struct Axis {
    bool upright;
    double x(double a, double c) const { return upright ? c : a; }
    double y(double a, double c) const { return upright ? a : c; }
    double along(const foe::Box& b, bool low) const {
        return upright ? (low ? b.bottom : b.top) : (low ? b.left : b.right);
    }
    double across(const foe::Box& b, bool low) const {
        return upright ? (low ? b.left : b.right) : (low ? b.bottom : b.top);
    }
    void moveTo(cairo_t* cr, double a, double c) const { cairo_move_to(cr, x(a, c), y(a, c)); }
    void lineTo(cairo_t* cr, double a, double c) const { cairo_line_to(cr, x(a, c), y(a, c)); }
};

// A gradient across the log: dark edges, a light middle.
cairo_pattern_t* acrossGradient(const Axis& axis, const foe::Box& box, const Colour& light,
                                const Colour& dark) {
    const double c0 = axis.across(box, true);
    const double c1 = axis.across(box, false);
    cairo_pattern_t* pattern = axis.upright ? cairo_pattern_create_linear(c0, 0.0, c1, 0.0)
                                            : cairo_pattern_create_linear(0.0, c1, 0.0, c0);
    dark.addStop(pattern, 0.0);
    light.addStop(pattern, 0.38);
    dark.addStop(pattern, 1.0);
    return pattern;
}

void paintTrunk(const EnemyCanvas& canvas, const Axis& axis) {
    cairo_t* cr = canvas.cairo();
    const foe::Box box = foe::polygonBox(canvas.table(), kTrunk);
    foe::clipToPolygon(cr, canvas.table(), kTrunk);
    cairo_pattern_t* pattern = acrossGradient(axis, box, kWoodLight, kWoodDark);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    // Grain running along the trunk, gently wavy.
    const double a0 = axis.along(box, true);
    const double a1 = axis.along(box, false);
    const double c0 = axis.across(box, true);
    const double span = axis.across(box, false) - c0;
    for (int line = 1; line <= 3; ++line) {
        const double c = c0 + span * line / 4.0;
        cairo_new_path(cr);
        for (double a = a0; a <= a1; a += 4.0) {
            const double wave = std::sin(a * 0.07 + line * 2.0) * 1.6;
            a == a0 ? axis.moveTo(cr, a, c + wave) : axis.lineTo(cr, a, c + wave);
        }
        shapes::strokeRound(cr, 1.6, kWoodDark.withAlpha(0.55));
    }
    // A knot, and a cross little face glaring to the left.
    const double length = a1 - a0;
    const double mid = c0 + span * 0.5;
    cairo_new_path(cr);
    const double knotA = a0 + length * (axis.upright ? 0.22 : 0.74);
    foe::ellipsePath(cr, axis.x(knotA, mid), axis.y(knotA, mid), axis.upright ? 5.0 : 7.0,
                     axis.upright ? 7.0 : 5.0);
    shapes::strokeRound(cr, 2.0, kWoodDark);
    const double faceA = a0 + length * (axis.upright ? 0.62 : 0.3);
    const double eyeR = span * 0.17;
    const double gap = span * 0.22;
    for (const double side : {-1.0, 1.0}) {
        const double ex = axis.upright ? mid + side * gap : faceA + side * gap;
        const double ey = axis.upright ? faceA : mid + span * 0.06;
        foe::eye(cr, ex, ey, eyeR, -0.9, -0.1);
        foe::angryBrow(cr, ex, ey + eyeR * 1.35, eyeR, ex + (side < 0 ? eyeR : -eyeR), eyeR * 0.7,
                       2.6);
    }
    foe::outlinePolygon(cr, canvas.table(), kTrunk, 5.0, palette::ink);
    cairo_restore(cr);
}

void paintEnd(const EnemyCanvas& canvas, const Axis& axis, std::size_t index) {
    cairo_t* cr = canvas.cairo();
    const foe::Box box = foe::polygonBox(canvas.table(), index);
    foe::clipToPolygon(cr, canvas.table(), index);
    cairo_pattern_t* pattern = acrossGradient(axis, box, kCutLight, kCutDark);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    // A growth ring just inside the cut.
    cairo_new_path(cr);
    foe::addPolygonPath(cr, canvas.table(), index);
    shapes::strokeRound(cr, 9.0, kWoodDark.withAlpha(0.35));
    foe::outlinePolygon(cr, canvas.table(), index, 5.0, palette::ink);
    cairo_restore(cr);
}

// An iron band with a row of steel teeth pointing away from the trunk.
void paintBand(const EnemyCanvas& canvas, const Axis& axis, std::size_t index) {
    cairo_t* cr = canvas.cairo();
    const foe::Box trunk = foe::polygonBox(canvas.table(), kTrunk);
    const foe::Box box = foe::polygonBox(canvas.table(), index);
    foe::clipToPolygon(cr, canvas.table(), index);
    kIron.apply(cr);
    cairo_paint(cr);
    const bool outwardHigh = axis.across(box, true) >= axis.across(trunk, false) - 1.0;
    const double inner = outwardHigh ? axis.across(box, true) : axis.across(box, false);
    const double outer = outwardHigh ? axis.across(box, false) : axis.across(box, true);
    const double a0 = axis.along(box, true);
    const double a1 = axis.along(box, false);
    constexpr double kPitch = 14.0;
    const int teeth = static_cast<int>((a1 - a0) / kPitch);
    const double start = (a0 + a1) / 2.0 - (teeth - 1) * kPitch / 2.0;
    for (int i = 0; i < teeth; ++i) {
        const double a = start + i * kPitch;
        // Two facets, lit and shaded, meeting on the tooth's ridge.
        cairo_new_path(cr);
        axis.moveTo(cr, a - 6.0, inner);
        axis.lineTo(cr, a, outer);
        axis.lineTo(cr, a, inner);
        cairo_close_path(cr);
        kSteelLight.apply(cr);
        cairo_fill(cr);
        cairo_new_path(cr);
        axis.moveTo(cr, a, inner);
        axis.lineTo(cr, a, outer);
        axis.lineTo(cr, a + 6.0, inner);
        cairo_close_path(cr);
        kSteelShade.apply(cr);
        cairo_fill(cr);
    }
    foe::outlinePolygon(cr, canvas.table(), index, 4.0, palette::ink);
    cairo_restore(cr);
}

} // namespace

void paintSpikedLog(const EnemyCanvas& canvas) {
    const foe::YUpScope yUp(canvas);
    foe::fillAllPolygons(canvas.cairo(), canvas.table(), kWoodDark);
    const foe::Box trunk = foe::polygonBox(canvas.table(), kTrunk);
    const Axis axis{trunk.height() > trunk.width()};
    for (std::size_t band = kFirstBand; band < kFirstBand + 2; ++band) {
        paintBand(canvas, axis, band);
    }
    for (std::size_t end = kFirstEnd; end < kFirstEnd + 2; ++end) {
        paintEnd(canvas, axis, end);
    }
    paintTrunk(canvas, axis);
}

} // namespace aerilo::assetgen
