#pragma once

#include "art/enemies/EnemyCanvas.h"
#include "common/Colour.h"

#include <cstddef>

namespace aerilo::assetgen {

// Painting an enemy piece by piece, each clipped to itself: each hit polygon is filled, shaded and
// outlined with drawing clipped to that polygon alone, so every stroke shows
// only its inner half and nothing leaves the deadly area. Pieces painted
// later cover earlier ones, so the table's order is the painting order.

// The default outline as it shows inside a piece, in pixels.
inline constexpr double kPieceOutline = 3.5;

// A polygon's extent in Cairo's frame (y down).
struct PieceBounds {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
};
PieceBounds pieceBounds(const EnemyCanvas& canvas, std::size_t index);

// Limits drawing to polygon `index` until `endPiece`.
void beginPiece(const EnemyCanvas& canvas, std::size_t index);
// Outlines polygon `index` in ink (its inner half, `outline` wide) and lifts
// the clip of `beginPiece`.
void endPiece(const EnemyCanvas& canvas, std::size_t index, double outline = kPieceOutline);

// Fills polygon `index` with a top-to-bottom gradient over its own height.
void fillPieceVertical(const EnemyCanvas& canvas, std::size_t index, const Colour& top,
                       const Colour& bottom);
// Fills polygon `index` with a radial gradient lit from (cx, cy), Cairo frame.
void fillPieceRadial(const EnemyCanvas& canvas, std::size_t index, double cx, double cy,
                     double radius, const Colour& inner, const Colour& outer);

// Fills the part of polygon `index` from vertex `from` round to vertex `to`
// (a convex slice of it): one face of a crystal, the shadowed side of a block.
void fillPieceSlice(const EnemyCanvas& canvas, std::size_t index, std::size_t from, std::size_t to,
                    const Colour& colour);

// One whole piece: gradient fill, a lit slice and the outline.
void paintFacetedPiece(const EnemyCanvas& canvas, std::size_t index, const Colour& top,
                       const Colour& bottom, std::size_t litFrom, std::size_t litTo,
                       const Colour& lit, double outline = kPieceOutline);

// A spike, thorn or shard standing out of `root` (polygon frame): its tip is
// the vertex farthest from `root`; it darkens from its base to the tip's
// colour and the half on one side of its spine is lit.
void paintSpike(const EnemyCanvas& canvas, std::size_t index, ShapePoint root, const Colour& base,
                const Colour& tip, const Colour& lit, double outline = kPieceOutline);

// A pair of cross little eyes with brows that slope to the middle, Cairo
// frame: `cx, cy` is the point between them.
void paintCrossEyes(cairo_t* cr, double cx, double cy, double spacing, double size);

} // namespace aerilo::assetgen
