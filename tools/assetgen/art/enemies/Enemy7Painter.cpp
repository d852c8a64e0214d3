#include "art/enemies/CrowLook.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/PiecePainting.h"
#include "common/Shapes.h"

namespace aerilo::assetgen {

namespace {

// The polygons of the storm crow, in the order of its table.
enum Piece : std::size_t {
    FarArm = 0,
    FarHand = 1,
    FarPrimaryFirst = 2,
    FarPrimaryLast = 4,
    FarCovert = 5,
    Chest = 6,
    Body = 7,
    Rump = 8,
    TailBase = 9,
    TailFan = 10,
    TailFeatherFirst = 11,
    TailTip = 13,
    Head = 14,
    Beak = 15,
    CrestFirst = 16,
    CrestLast = 18,
    NearArm = 19,
    NearHand = 20,
    NearPrimaryFirst = 21,
    NearPrimaryLast = 24,
    NearSecondaryFirst = 25,
    NearSecondaryLast = 26,
    LegFirst = 27,
    LegLast = 28,
    ClawFirst = 29,
    ClawLast = 34,
};

// Feathers first, then the part they grow from over their roots, so only
// the blades show; a darker seam separates each feather from the next.
void feathers(const EnemyCanvas& canvas, std::size_t first, std::size_t last, const Colour& top,
              const Colour& bottom) {
    for (std::size_t i = first; i <= last; ++i) {
        pieces::fill(canvas, i, top, bottom);
        pieces::seam(canvas, i, 3.0, crow::seam);
    }
}

} // namespace

// A storm crow swooping in from the right: wings thrown up over its back,
// crest bristling, talons out.
void paintEnemy7(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    canvas.beginClip();

    // The far wing, in shadow behind the body.
    feathers(canvas, FarPrimaryFirst, FarPrimaryLast, crow::featherFar, crow::featherFarDeep);
    feathers(canvas, FarCovert, FarCovert, crow::featherFar, crow::featherFarDeep);
    pieces::fill(canvas, FarArm, crow::featherFar, crow::featherFarDeep);
    pieces::fill(canvas, FarHand, crow::featherFar, crow::featherFarDeep);
    pieces::seam(canvas, FarHand, 3.0, crow::seam);

    // Legs and talons under the body, the tail behind it.
    pieces::fillRange(canvas, LegFirst, LegLast, crow::foot, crow::footDeep);
    pieces::fillRange(canvas, ClawFirst, ClawLast, palette::cream, palette::creamDeep);
    feathers(canvas, TailFeatherFirst, TailTip, crow::feather, crow::featherDeep);
    pieces::fill(canvas, TailFan, crow::feather, crow::featherDeep);
    pieces::fill(canvas, TailBase, crow::feather, crow::featherDeep);
    pieces::seam(canvas, TailBase, 3.0, crow::seam);

    // Body, a paler chest, and a gloss along the back.
    pieces::fill(canvas, Rump, crow::feather, crow::featherDeep);
    pieces::fill(canvas, Body, crow::feather, crow::featherDeep);
    pieces::fill(canvas, Chest, crow::chest, crow::feather);
    cairo_new_path(cr);
    pieces::ellipse(canvas, 150.0, 128.0, 58.0, 12.0);
    shapes::fillVertical(cr, canvas.toCairoY(140.0), canvas.toCairoY(116.0),
                         crow::sheen.withAlpha(0.7), crow::sheen.withAlpha(0.0));

    // Crest, head, beak and a fierce eye.
    feathers(canvas, CrestFirst, CrestLast, crow::feather, crow::featherDeep);
    pieces::fill(canvas, Head, crow::chest, crow::feather);
    pieces::fill(canvas, Beak, crow::beak, crow::beakDeep);
    cairo_new_path(cr);
    canvas.moveTo(3.0, 120.0);
    canvas.lineTo(32.0, 119.0);
    shapes::strokeRound(cr, 2.5, palette::ink.withAlpha(0.7));
    pieces::eye(canvas, 52.0, 134.0, 11.0, crow::eyeLook(-0.5, 1.0));

    // The near wing over everything.
    feathers(canvas, NearPrimaryFirst, NearPrimaryLast, crow::feather, crow::featherDeep);
    feathers(canvas, NearSecondaryFirst, NearSecondaryLast, crow::feather, crow::featherDeep);
    pieces::fill(canvas, NearArm, crow::sheen, crow::feather);
    pieces::fill(canvas, NearHand, crow::sheen, crow::feather);
    pieces::seam(canvas, NearHand, 3.0, crow::seam);
    pieces::seam(canvas, NearArm, 3.0, crow::seam);

    canvas.endClip();
    pieces::outlineUnion(canvas, crow::outline, palette::ink);
}

} // namespace aerilo::assetgen
