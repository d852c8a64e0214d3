#include "atlas/HitShapeSheet.h"

#include "atlas/ContactSheet.h"
#include "common/TextPainter.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

namespace aerilo::assetgen {

namespace {

constexpr int kColumns = 6;
constexpr int kCell = 300;
constexpr int kLabel = 30;
constexpr int kGap = 12;
// Bright enough to stand out on every picture.
const Colour kPolygonLine{0.0, 1.0, 0.35, 1.0};
const Colour kVertexDot{1.0, 0.1, 0.85, 1.0};

// The polygons over a frame drawn at `scale` from (x, y), a frame `height`
// pixels high: polygon y is up from the frame's bottom.
void outlinePolygons(cairo_t* cr, const EnemyShapeTable& table, double x, double y, double scale,
                     int height) {
    const auto px = [&](const ShapePoint& point) { return x + point.x * scale; };
    const auto py = [&](const ShapePoint& point) { return y + (height - point.y) * scale; };
    for (std::size_t i = 0; i < table.polygons.size(); ++i) {
        const ShapePolygon polygon = table.placedPolygon(i);
        cairo_new_path(cr);
        for (const ShapePoint& point : polygon) {
            cairo_line_to(cr, px(point), py(point));
        }
        cairo_close_path(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        kPolygonLine.apply(cr);
        cairo_stroke(cr);
        for (const ShapePoint& point : polygon) {
            cairo_new_path(cr);
            cairo_arc(cr, px(point), py(point), 2.2, 0.0, 2.0 * std::numbers::pi);
            kVertexDot.apply(cr);
            cairo_fill(cr);
        }
    }
}

} // namespace

void HitShapeSheet::write(const std::vector<const RenderedFrame*>& frames,
                          const FontFace& labelFont, const std::filesystem::path& path) {
    std::map<std::string, const Canvas*> byName;
    for (const RenderedFrame* frame : frames) {
        byName[frame->name] = frame->canvas.get();
    }
    const auto& kinds = enemyKinds();
    const int count = static_cast<int>(kinds.size());
    const int rows = (count + kColumns - 1) / kColumns;
    Canvas sheet(kGap + kColumns * (kCell + kGap), kGap + rows * (kCell + kLabel + kGap));
    cairo_t* cr = sheet.context();
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.22);
    cairo_paint(cr);

    const TextPainter text(cr);
    TextStyle style;
    style.font = &labelFont;
    style.size = 14.0;
    style.top = style.bottom = Colour{0.92, 0.94, 0.97, 1.0};

    for (int i = 0; i < count; ++i) {
        const EnemyKind& kind = kinds[static_cast<std::size_t>(i)];
        const std::string frameName =
            kind.type == DRAGON_TYPE ? dragonFrameName(1) : std::string(kind.frameName);
        const auto found = byName.find(frameName);
        if (found == byName.end()) {
            throw std::runtime_error("hit-shape sheet: no frame " + frameName);
        }
        const Canvas& frame = *found->second;
        const double x = kGap + (i % kColumns) * (kCell + kGap);
        const double y = kGap + (i / kColumns) * (kCell + kLabel + kGap);
        ContactSheet::checkerboard(cr, x, y, kCell);
        // Whole pictures, never enlarged, so a frame's pixels stay pixels.
        const double scale = std::min({1.0, static_cast<double>(kCell) / frame.width(),
                                       static_cast<double>(kCell) / frame.height()});
        const double fx = x + (kCell - frame.width() * scale) / 2.0;
        const double fy = y + (kCell - frame.height() * scale) / 2.0;
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, frame.surface(), 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // The frame's edge, faintly, to show where its transparent part ends.
        cairo_rectangle(cr, fx + 0.5, fy + 0.5, frame.width() * scale - 1.0,
                        frame.height() * scale - 1.0);
        cairo_set_line_width(cr, 1.0);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.5);
        cairo_stroke(cr);
        outlinePolygons(cr, *enemyShapeTables()[static_cast<std::size_t>(i)], fx, fy, scale,
                        frame.height());
        const std::string name(kind.typeName);
        text.drawCentred(name, x + kCell / 2.0, y + kCell + kLabel / 2.0,
                         text.fit(name, style, kCell, kLabel));
    }
    sheet.writePng(path);
}

} // namespace aerilo::assetgen
