#include "art/enemies/EnemyCanvas.h"

#include <algorithm>
#include <cmath>

namespace aerilo::assetgen {

void EnemyCanvas::moveTo(double x, double y) const {
    cairo_move_to(cr_, x, toCairoY(y));
}

void EnemyCanvas::lineTo(double x, double y) const {
    cairo_line_to(cr_, x, toCairoY(y));
}

void EnemyCanvas::addPolygon(std::size_t index) const {
    const ShapePolygon polygon = table_.placedPolygon(index);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (i == 0) {
            moveTo(polygon[i].x, polygon[i].y);
        } else {
            lineTo(polygon[i].x, polygon[i].y);
        }
    }
    cairo_close_path(cr_);
}

void EnemyCanvas::addAllPolygons() const {
    for (std::size_t i = 0; i < table_.polygons.size(); ++i) {
        addPolygon(i);
    }
}

void EnemyCanvas::beginClip() const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    addAllPolygons();
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr_);
}

void EnemyCanvas::endClip() const {
    cairo_restore(cr_);
}

EnemyFrameSize enemyFrameSize(const EnemyShapeTable& table) {
    return {table.frameWidth(), table.frameHeight()};
}

} // namespace aerilo::assetgen
