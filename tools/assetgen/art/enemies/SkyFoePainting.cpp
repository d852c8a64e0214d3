#include "art/enemies/SkyFoePainting.h"

#include "art/Palette.h"
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace aerilo::assetgen::foe {

YUpScope::YUpScope(const EnemyCanvas& canvas) : cr_(canvas.cairo()) {
    cairo_save(cr_);
    cairo_translate(cr_, 0.0, canvas.height());
    cairo_scale(cr_, 1.0, -1.0);
}

YUpScope::~YUpScope() {
    cairo_restore(cr_);
}

namespace {

Box boxOf(const ShapePolygon& polygon, Box box) {
    for (const ShapePoint& point : polygon) {
        box.left = std::min(box.left, static_cast<double>(point.x));
        box.right = std::max(box.right, static_cast<double>(point.x));
        box.bottom = std::min(box.bottom, static_cast<double>(point.y));
        box.top = std::max(box.top, static_cast<double>(point.y));
    }
    return box;
}

constexpr double kHuge = std::numeric_limits<double>::max();
constexpr Box kEmpty{kHuge, kHuge, -kHuge, -kHuge};

} // namespace

Box polygonBox(const EnemyShapeTable& table, std::size_t index) {
    return boxOf(table.placedPolygon(index), kEmpty);
}

Box allPolygonsBox(const EnemyShapeTable& table) {
    Box box = kEmpty;
    for (std::size_t i = 0; i < table.polygons.size(); ++i) {
        box = boxOf(table.placedPolygon(i), box);
    }
    return box;
}

void addPolygonPath(cairo_t* cr, const EnemyShapeTable& table, std::size_t index) {
    const ShapePolygon polygon = table.placedPolygon(index);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, polygon[i].x, polygon[i].y);
        } else {
            cairo_line_to(cr, polygon[i].x, polygon[i].y);
        }
    }
    cairo_close_path(cr);
}

void addAllPolygonsPath(cairo_t* cr, const EnemyShapeTable& table) {
    for (std::size_t i = 0; i < table.polygons.size(); ++i) {
        addPolygonPath(cr, table, i);
    }
}

void clipToPolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index) {
    cairo_save(cr);
    cairo_new_path(cr);
    addPolygonPath(cr, table, index);
    cairo_clip(cr);
}

void clipToAllPolygons(cairo_t* cr, const EnemyShapeTable& table) {
    cairo_save(cr);
    cairo_new_path(cr);
    addAllPolygonsPath(cr, table);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

void fillPolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index,
                 const Colour& colour) {
    cairo_new_path(cr);
    addPolygonPath(cr, table, index);
    colour.apply(cr);
    cairo_fill(cr);
}

void fillAllPolygons(cairo_t* cr, const EnemyShapeTable& table, const Colour& colour) {
    cairo_new_path(cr);
    addAllPolygonsPath(cr, table);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    colour.apply(cr);
    cairo_fill(cr);
}

void outlinePolygon(cairo_t* cr, const EnemyShapeTable& table, std::size_t index, double width,
                    const Colour& colour) {
    cairo_new_path(cr);
    addPolygonPath(cr, table, index);
    shapes::strokeRound(cr, width, colour);
}

void outlineAllPolygons(cairo_t* cr, const EnemyShapeTable& table, double width,
                        const Colour& colour) {
    cairo_new_path(cr);
    addAllPolygonsPath(cr, table);
    shapes::strokeRound(cr, width, colour);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    shapes::ellipse(cr, cx, cy, rx, ry);
}

void roundBody(cairo_t* cr, const Box& box, const Colour& light, const Colour& dark) {
    const double radius = std::max(box.width(), box.height()) * 0.62;
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left - 2.0, box.bottom - 2.0, box.width() + 4.0, box.height() + 4.0);
    shapes::fillRadial(cr, box.left + box.width() * 0.38, box.bottom + box.height() * 0.64, radius,
                       light, dark);
}

void gloss(cairo_t* cr, const Box& box, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, box.left + box.width() * 0.32, box.bottom + box.height() * 0.74);
    cairo_rotate(cr, 0.6);
    cairo_new_path(cr);
    ellipsePath(cr, 0.0, 0.0, box.width() * 0.16, box.height() * 0.08);
    palette::white.withAlpha(alpha).apply(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void eye(cairo_t* cr, double x, double y, double radius, double lookX, double lookY) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0.0, 2.0 * std::numbers::pi);
    palette::white.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, std::max(1.5, radius * 0.22), palette::ink);
    const double px = x + lookX * radius * 0.38;
    const double py = y + lookY * radius * 0.38;
    cairo_arc(cr, px, py, radius * 0.52, 0.0, 2.0 * std::numbers::pi);
    palette::ink.apply(cr);
    cairo_fill(cr);
    cairo_arc(cr, px + radius * 0.18, py + radius * 0.2, radius * 0.18, 0.0,
              2.0 * std::numbers::pi);
    palette::white.apply(cr);
    cairo_fill(cr);
}

void angryBrow(cairo_t* cr, double x, double y, double halfLength, double innerX, double drop,
               double thickness) {
    const double toInner = innerX < x ? -1.0 : 1.0;
    cairo_new_path(cr);
    cairo_move_to(cr, x - toInner * halfLength, y + drop * 0.5);
    cairo_line_to(cr, x + toInner * halfLength, y - drop * 0.5);
    shapes::strokeRound(cr, thickness, palette::ink);
}

void spikePath(cairo_t* cr, double baseX, double baseY, double tipX, double tipY,
               double halfWidth) {
    const double dx = tipX - baseX;
    const double dy = tipY - baseY;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0) {
        return;
    }
    const double nx = -dy / length * halfWidth;
    const double ny = dx / length * halfWidth;
    cairo_move_to(cr, baseX + nx, baseY + ny);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, baseX - nx, baseY - ny);
    cairo_close_path(cr);
}

} // namespace aerilo::assetgen::foe
