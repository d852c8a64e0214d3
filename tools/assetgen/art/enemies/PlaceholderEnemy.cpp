#include "art/enemies/PlaceholderEnemy.h"

#include "art/Palette.h"

namespace aerilo::assetgen {

void paintPlaceholderEnemy(const EnemyCanvas& canvas) {
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    canvas.addAllPolygons();
    if (canvas.table().polygons.empty()) {
        cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    palette::coral.apply(cr);
    cairo_fill(cr);
}

} // namespace aerilo::assetgen
