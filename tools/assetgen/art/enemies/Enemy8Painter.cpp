#include "art/enemies/CrowLook.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PiecePainting.h"
#include "common/Shapes.h"

namespace aerilo::assetgen {

namespace {

// The polygons of the crow king, in the order of its table: the parts of
// its two halves come in pairs, left then right.
enum Piece : std::size_t {
    Arm = 0,
    Secondaries = 2,
    Hand = 4,
    Flank = 6,
    Thigh = 8,
    PrimaryFirst = 10,
    SecondaryLast = 19,
    Leg = 20,
    WingTip = 22,
    InnerSecondary = 24,
    EarTuft = 26,
    ClawFirst = 28,
    ClawLast = 33,
    Body = 34,
    Head = 35,
    Beak = 36,
    Tail = 37,
};

void both(const EnemyCanvas& canvas, std::size_t left, const Colour& top, const Colour& bottom,
          bool seam = false) {
    for (std::size_t i = left; i <= left + 1; ++i) {
        pieces::fill(canvas, i, top, bottom);
        if (seam) {
            pieces::seam(canvas, i, 3.5, crow::seam);
        }
    }
}

} // namespace

// The crows' king, facing the player with its wings spread wide and a
// golden crown between its ear tufts.
void paintEnemy8(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    canvas.beginClip();

    // Tail and legs behind the body.
    pieces::fill(canvas, Tail, crow::featherFar, crow::featherFarDeep);
    pieces::seam(canvas, Tail, 3.5, crow::seam);
    both(canvas, Leg, crow::foot, crow::footDeep);
    pieces::fillRange(canvas, ClawFirst, ClawLast, palette::cream, palette::creamDeep);
    both(canvas, Thigh, crow::feather, crow::featherDeep, true);

    // The wings: feathers first, the arm and hand over their roots.
    for (std::size_t i = PrimaryFirst; i <= SecondaryLast; i += 2) {
        both(canvas, i, crow::feather, crow::featherDeep, true);
    }
    both(canvas, WingTip, crow::feather, crow::featherDeep, true);
    both(canvas, InnerSecondary, crow::feather, crow::featherDeep, true);
    both(canvas, Secondaries, crow::feather, crow::featherDeep, true);
    both(canvas, Hand, crow::sheen, crow::feather, true);
    both(canvas, Arm, crow::sheen, crow::feather, true);

    // Body with a pale breast, flanks folded at its sides.
    pieces::fill(canvas, Body, crow::feather, crow::featherDeep);
    cairo_new_path(cr);
    pieces::ellipse(canvas, 196.0, 128.0, 30.0, 50.0);
    shapes::fillVertical(cr, canvas.toCairoY(178.0), canvas.toCairoY(78.0), crow::chest,
                         crow::feather.withAlpha(0.0));
    both(canvas, Flank, crow::feather, crow::featherDeep, true);

    // The crown: ear tufts of gold and a band across the brow.
    both(canvas, EarTuft, crow::crown, crow::crownDeep);
    pieces::fill(canvas, Head, crow::chest, crow::feather);
    cairo_save(cr);
    cairo_new_path(cr);
    canvas.addPolygon(Head);
    cairo_clip(cr);
    cairo_new_path(cr);
    canvas.moveTo(150.0, 262.0);
    canvas.lineTo(242.0, 262.0);
    canvas.lineTo(242.0, 248.0);
    for (int point = 0; point < 5; ++point) {
        // Zig-zag points along the band's lower edge.
        const double x = 232.0 - point * 18.0;
        canvas.lineTo(x, 242.0);
        canvas.lineTo(x - 9.0, 250.0);
    }
    canvas.lineTo(150.0, 248.0);
    cairo_close_path(cr);
    shapes::fillVertical(cr, canvas.toCairoY(262.0), canvas.toCairoY(242.0), crow::crown,
                         crow::crownDeep, true);
    shapes::strokeRound(cr, 2.5, palette::ink);
    cairo_new_path(cr);
    pieces::circle(canvas, 196.0, 254.0, 4.5);
    palette::coral.apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);

    pieces::eye(canvas, 178.0, 228.0, 12.0, crow::eyeLook(0.25, -1.0));
    pieces::eye(canvas, 214.0, 228.0, 12.0, crow::eyeLook(-0.25, 1.0));
    pieces::fill(canvas, Beak, crow::beak, crow::beakDeep);
    cairo_new_path(cr);
    canvas.moveTo(196.0, 206.0);
    canvas.lineTo(196.0, 176.0);
    shapes::strokeRound(cr, 2.5, palette::ink.withAlpha(0.6));

    canvas.endClip();
    pieces::outlineUnion(canvas, crow::outline, palette::ink);
}

} // namespace aerilo::assetgen
