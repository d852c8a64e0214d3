#include "art/Palette.h"
#include "art/enemies/ClippedPieces.h"
#include "art/enemies/EnemyPainters.h"
#include "common/Shapes.h"

#include <array>

namespace aerilo::assetgen {

namespace {

// A cluster of crystal shards fanning out of one root, the tallest in the
// middle with a cross little face. The table lists them back to front.
constexpr ShapePoint kRoot{156.5f, 2.0f};
constexpr std::size_t kTallest = 10;

struct CrystalHue {
    Colour base;
    Colour tip;
};

const std::array<CrystalHue, 3> kHues{{
    {rgb(0x8A5FD6), rgb(0xE6D4FF)}, // amethyst
    {rgb(0xD9519E), rgb(0xFFD2EC)}, // rose quartz
    {rgb(0x3A8FD8), rgb(0xCFF1FF)}, // aquamarine
}};

} // namespace

void paintEnemy17(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const auto& polygons = canvas.table().polygons;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const CrystalHue& hue = kHues[(i + 1) % kHues.size()];
        paintSpike(canvas, i, kRoot, hue.base, hue.tip, palette::white.withAlpha(0.3));
    }
    // A glint streak up every shard's spine, towards its tip. The table lists
    // each shard as root, shoulder, tip, shoulder.
    canvas.beginClip();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const ShapePolygon shard = canvas.table().placedPolygon(i);
        const ShapePoint& root = shard[0];
        const ShapePoint& tip = shard[2];
        canvas.moveTo(root.x + (tip.x - root.x) * 0.5, root.y + (tip.y - root.y) * 0.5);
        canvas.lineTo(root.x + (tip.x - root.x) * 0.85, root.y + (tip.y - root.y) * 0.85);
        shapes::strokeRound(cr, 3.0, palette::white.withAlpha(0.7));
    }
    canvas.endClip();

    const PieceBounds tall = pieceBounds(canvas, kTallest);
    beginPiece(canvas, kTallest);
    paintCrossEyes(cr, tall.centreX(), tall.top + 95.0, 22.0, 8.0);
    cairo_move_to(cr, tall.centreX() - 7.0, tall.top + 118.0);
    cairo_curve_to(cr, tall.centreX() - 2.0, tall.top + 113.0, tall.centreX() + 2.0,
                   tall.top + 113.0, tall.centreX() + 7.0, tall.top + 118.0);
    shapes::strokeRound(cr, 3.0, palette::ink);
    endPiece(canvas, kTallest);
}

} // namespace aerilo::assetgen
