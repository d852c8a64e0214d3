#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <cmath>
#include <numbers>

namespace aerilo::assetgen {

namespace {

// A frost star: two bars of blue ice crossed over a frozen hub, each arm
// barred near its end like a snowflake's branch. It spins in the sky.
enum Piece : std::size_t {
    BarAcross,
    BarUp,
    Hub,
    BranchRight,
    BranchLeft,
    BranchTop,
    BranchBottom,
};

const Colour kIceLight = rgb(0xDDF5FF);
const Colour kIce = rgb(0x7FD3FF);
const Colour kIceDeep = rgb(0x3A86D0);

// A bar lit along its long middle, darker towards both long edges.
void paintBar(const EnemyCanvas& canvas, std::size_t piece) {
    cairo_t* cr = canvas.cairo();
    const PieceBounds b = pieceBounds(canvas, piece);
    const bool across = b.right - b.left > b.bottom - b.top;
    beginPiece(canvas, piece);
    cairo_pattern_t* pattern = across ? cairo_pattern_create_linear(0.0, b.top, 0.0, b.bottom)
                                      : cairo_pattern_create_linear(b.left, 0.0, b.right, 0.0);
    kIceLight.addStop(pattern, 0.0);
    kIce.addStop(pattern, 0.45);
    kIceDeep.addStop(pattern, 1.0);
    cairo_new_path(cr);
    canvas.addPolygon(piece);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    // A glint streak along the bar and frost notches across it.
    const double length = across ? b.right - b.left : b.bottom - b.top;
    const int notches = static_cast<int>(length / 40.0);
    for (int i = 1; i < notches; ++i) {
        const double t = static_cast<double>(i) / notches;
        if (across) {
            const double x = b.left + t * (b.right - b.left);
            cairo_move_to(cr, x - 3.0, b.top + 6.0);
            cairo_line_to(cr, x + 3.0, b.bottom - 6.0);
        } else {
            const double y = b.top + t * (b.bottom - b.top);
            cairo_move_to(cr, b.left + 6.0, y + 3.0);
            cairo_line_to(cr, b.right - 6.0, y - 3.0);
        }
        shapes::strokeRound(cr, 2.0, palette::white.withAlpha(0.55));
    }
    if (across) {
        cairo_move_to(cr, b.left + 8.0, b.top + 7.0);
        cairo_line_to(cr, b.right - 8.0, b.top + 7.0);
    } else {
        cairo_move_to(cr, b.left + 7.0, b.top + 8.0);
        cairo_line_to(cr, b.left + 7.0, b.bottom - 8.0);
    }
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.8));
    endPiece(canvas, piece);
}

} // namespace

void paintEnemy19(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    for (const Piece piece : {BranchRight, BranchLeft, BranchTop, BranchBottom, BarAcross, BarUp}) {
        paintBar(canvas, piece);
    }

    const PieceBounds hub = pieceBounds(canvas, Hub);
    const double cx = hub.centreX();
    const double cy = hub.centreY();
    beginPiece(canvas, Hub);
    fillPieceRadial(canvas, Hub, cx - 20.0, cy - 24.0, 80.0, kIceLight, kIce.mix(kIceDeep, 0.5));
    // A six-armed snowflake etched into the hub, behind the face.
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = arm * std::numbers::pi / 3.0 + std::numbers::pi / 6.0;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        cairo_move_to(cr, cx + dx * 10.0, cy + dy * 10.0);
        cairo_line_to(cr, cx + dx * 44.0, cy + dy * 44.0);
        cairo_move_to(cr, cx + dx * 30.0, cy + dy * 30.0);
        cairo_line_to(cr, cx + dx * 30.0 + std::cos(angle + 0.7) * 10.0,
                      cy + dy * 30.0 + std::sin(angle + 0.7) * 10.0);
        cairo_move_to(cr, cx + dx * 30.0, cy + dy * 30.0);
        cairo_line_to(cr, cx + dx * 30.0 + std::cos(angle - 0.7) * 10.0,
                      cy + dy * 30.0 + std::sin(angle - 0.7) * 10.0);
    }
    shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.6));
    paintCrossEyes(cr, cx, cy - 4.0, 30.0, 10.0);
    cairo_move_to(cr, cx - 10.0, cy + 22.0);
    cairo_curve_to(cr, cx - 4.0, cy + 16.0, cx + 4.0, cy + 16.0, cx + 10.0, cy + 22.0);
    shapes::strokeRound(cr, 3.5, palette::ink);
    cairo_rectangle(cr, hub.left, hub.top, hub.right - hub.left, 8.0);
    palette::white.withAlpha(0.6).apply(cr);
    cairo_fill(cr);
    endPiece(canvas, Hub);
}

} // namespace aerilo::assetgen
