#include "art/enemies/ClippedPieces.h"

#include "art/Palette.h"
#include "common/Shapes.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace aerilo::assetgen {

PieceBounds pieceBounds(const EnemyCanvas& canvas, std::size_t index) {
    PieceBounds bounds{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::lowest(),
                       std::numeric_limits<double>::lowest()};
    for (const ShapePoint& point : canvas.table().placedPolygon(index)) {
        const double y = canvas.toCairoY(point.y);
        bounds.left = std::min(bounds.left, static_cast<double>(point.x));
        bounds.right = std::max(bounds.right, static_cast<double>(point.x));
        bounds.top = std::min(bounds.top, y);
        bounds.bottom = std::max(bounds.bottom, y);
    }
    return bounds;
}

void beginPiece(const EnemyCanvas& canvas, std::size_t index) {
    cairo_t* cr = canvas.cairo();
    cairo_save(cr);
    cairo_new_path(cr);
    canvas.addPolygon(index);
    cairo_clip(cr);
}

void endPiece(const EnemyCanvas& canvas, std::size_t index, double outline) {
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    canvas.addPolygon(index);
    shapes::strokeRound(cr, outline * 2.0, palette::ink);
    cairo_restore(cr);
}

void fillPieceVertical(const EnemyCanvas& canvas, std::size_t index, const Colour& top,
                       const Colour& bottom) {
    const PieceBounds bounds = pieceBounds(canvas, index);
    cairo_new_path(canvas.cairo());
    canvas.addPolygon(index);
    shapes::fillVertical(canvas.cairo(), bounds.top, bounds.bottom, top, bottom);
}

void fillPieceRadial(const EnemyCanvas& canvas, std::size_t index, double cx, double cy,
                     double radius, const Colour& inner, const Colour& outer) {
    cairo_new_path(canvas.cairo());
    canvas.addPolygon(index);
    shapes::fillRadial(canvas.cairo(), cx, cy, radius, inner, outer);
}

void fillPieceSlice(const EnemyCanvas& canvas, std::size_t index, std::size_t from, std::size_t to,
                    const Colour& colour) {
    const ShapePolygon polygon = canvas.table().placedPolygon(index);
    const std::size_t n = polygon.size();
    cairo_new_path(canvas.cairo());
    for (std::size_t i = from;; i = (i + 1) % n) {
        if (i == from) {
            canvas.moveTo(polygon[i].x, polygon[i].y);
        } else {
            canvas.lineTo(polygon[i].x, polygon[i].y);
        }
        if (i == to % n) {
            break;
        }
    }
    cairo_close_path(canvas.cairo());
    colour.apply(canvas.cairo());
    cairo_fill(canvas.cairo());
}

void paintFacetedPiece(const EnemyCanvas& canvas, std::size_t index, const Colour& top,
                       const Colour& bottom, std::size_t litFrom, std::size_t litTo,
                       const Colour& lit, double outline) {
    beginPiece(canvas, index);
    fillPieceVertical(canvas, index, top, bottom);
    fillPieceSlice(canvas, index, litFrom, litTo, lit);
    endPiece(canvas, index, outline);
}

void paintSpike(const EnemyCanvas& canvas, std::size_t index, ShapePoint root, const Colour& base,
                const Colour& tip, const Colour& lit, double outline) {
    const ShapePolygon polygon = canvas.table().placedPolygon(index);
    const std::size_t n = polygon.size();
    std::size_t tipIndex = 0;
    double farthest = -1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = polygon[i].x - root.x;
        const double dy = polygon[i].y - root.y;
        if (dx * dx + dy * dy > farthest) {
            farthest = dx * dx + dy * dy;
            tipIndex = i;
        }
    }
    // The spine runs from the tip to the middle of the far side.
    ShapePoint foot{};
    if (n % 2 == 0) {
        foot = polygon[(tipIndex + n / 2) % n];
    } else {
        const ShapePoint& a = polygon[(tipIndex + n / 2) % n];
        const ShapePoint& b = polygon[(tipIndex + n / 2 + 1) % n];
        foot = {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
    }
    const ShapePoint& apex = polygon[tipIndex];
    cairo_t* cr = canvas.cairo();
    beginPiece(canvas, index);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(foot.x, canvas.toCairoY(foot.y), apex.x,
                                                           canvas.toCairoY(apex.y));
    base.addStop(pattern, 0.0);
    tip.addStop(pattern, 1.0);
    cairo_new_path(cr);
    canvas.addPolygon(index);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_new_path(cr);
    canvas.moveTo(apex.x, apex.y);
    for (std::size_t k = 1; k <= n / 2; ++k) {
        const ShapePoint& p = polygon[(tipIndex + k) % n];
        canvas.lineTo(p.x, p.y);
    }
    canvas.lineTo(foot.x, foot.y);
    cairo_close_path(cr);
    lit.apply(cr);
    cairo_fill(cr);
    endPiece(canvas, index, outline);
}

void paintCrossEyes(cairo_t* cr, double cx, double cy, double spacing, double size) {
    for (const double side : {-1.0, 1.0}) {
        const double ex = cx + side * spacing / 2.0;
        shapes::ellipse(cr, ex, cy, size * 0.8, size);
        palette::white.apply(cr);
        cairo_fill_preserve(cr);
        shapes::strokeRound(cr, size * 0.35, palette::ink);
        shapes::ellipse(cr, ex - side * size * 0.15, cy + size * 0.2, size * 0.42, size * 0.55);
        palette::ink.apply(cr);
        cairo_fill(cr);
        cairo_arc(cr, ex - side * size * 0.05, cy - size * 0.05, size * 0.16, 0.0,
                  2.0 * std::numbers::pi);
        palette::white.apply(cr);
        cairo_fill(cr);
        // The brow slopes down towards the middle: cross, not scary.
        cairo_move_to(cr, ex + side * size * 0.9, cy - size * 1.35);
        cairo_line_to(cr, ex - side * size * 0.7, cy - size * 0.85);
        shapes::strokeRound(cr, size * 0.42, palette::ink);
    }
}

} // namespace aerilo::assetgen
