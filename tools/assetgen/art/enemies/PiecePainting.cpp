#include "art/enemies/PiecePainting.h"

#include "common/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace aerilo::assetgen::pieces {

namespace {

struct Extent {
    double top = 0.0;
    double bottom = 0.0;
};

// A polygon's top and bottom in Cairo's y (down).
Extent extentOf(const EnemyCanvas& canvas, std::size_t index) {
    const ShapePolygon polygon = canvas.table().placedPolygon(index);
    double low = polygon.front().y;
    double high = polygon.front().y;
    for (const ShapePoint& point : polygon) {
        low = std::min<double>(low, point.y);
        high = std::max<double>(high, point.y);
    }
    return {canvas.toCairoY(high), canvas.toCairoY(low)};
}

// Coverage of the polygons' union, one byte a pixel, in the canvas's frame.
std::vector<unsigned char> unionCoverage(const EnemyCanvas& canvas, int& stride) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height());
    cairo_t* cr = cairo_create(surface);
    const EnemyCanvas mask(cr, canvas.table(), canvas.width(), canvas.height());
    mask.addAllPolygons();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 1.0);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> coverage(data, data + static_cast<std::size_t>(stride) *
                                                         static_cast<std::size_t>(canvas.height()));
    cairo_surface_destroy(surface);
    return coverage;
}

} // namespace

void fill(const EnemyCanvas& canvas, std::size_t index, const Colour& top, const Colour& bottom) {
    cairo_t* cr = canvas.cairo();
    const Extent extent = extentOf(canvas, index);
    cairo_new_path(cr);
    canvas.addPolygon(index);
    shapes::fillVertical(cr, extent.top, extent.bottom, top, bottom);
}

void fillRange(const EnemyCanvas& canvas, std::size_t first, std::size_t last, const Colour& top,
               const Colour& bottom) {
    for (std::size_t i = first; i <= last; ++i) {
        fill(canvas, i, top, bottom);
    }
}

void fillRadial(const EnemyCanvas& canvas, std::size_t index, double cx, double cy, double radius,
                const Colour& inner, const Colour& outer) {
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    canvas.addPolygon(index);
    shapes::fillRadial(cr, cx, canvas.toCairoY(cy), radius, inner, outer);
}

void seam(const EnemyCanvas& canvas, std::size_t index, double width, const Colour& colour) {
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    canvas.addPolygon(index);
    shapes::strokeRound(cr, width, colour);
}

void rib(const EnemyCanvas& canvas, std::size_t index, std::size_t tip, double width,
         const Colour& colour) {
    const ShapePolygon polygon = canvas.table().placedPolygon(index);
    double mx = 0.0;
    double my = 0.0;
    for (const ShapePoint& point : polygon) {
        mx += point.x;
        my += point.y;
    }
    mx /= static_cast<double>(polygon.size());
    my /= static_cast<double>(polygon.size());
    const ShapePoint end = polygon.at(tip);
    cairo_t* cr = canvas.cairo();
    cairo_new_path(cr);
    canvas.moveTo(mx, my);
    canvas.lineTo(mx + (end.x - mx) * 0.8, my + (end.y - my) * 0.8);
    shapes::strokeRound(cr, width, colour);
}

void outlineUnion(const EnemyCanvas& canvas, double width, const Colour& colour) {
    // The outline is the union less the union worn away by `width`: the
    // worn-away coverage of a pixel is the least coverage within that
    // distance of it.
    int stride = 0;
    const std::vector<unsigned char> coverage = unionCoverage(canvas, stride);
    const int w = canvas.width();
    const int h = canvas.height();
    const int reach = static_cast<int>(std::ceil(width));
    std::vector<std::pair<int, int>> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= width * width) {
                disc.emplace_back(dx, dy);
            }
        }
    }
    cairo_surface_t* ring = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(ring);
    unsigned char* out = cairo_image_surface_get_data(ring);
    const int outStride = cairo_image_surface_get_stride(ring);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char here = coverage[static_cast<std::size_t>(y * stride + x)];
            unsigned char worn = here;
            for (const auto& [dx, dy] : disc) {
                if (worn == 0) {
                    break;
                }
                const int sx = x + dx;
                const int sy = y + dy;
                const unsigned char there =
                    (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        ? 0
                        : coverage[static_cast<std::size_t>(sy * stride + sx)];
                worn = std::min(worn, there);
            }
            out[y * outStride + x] = static_cast<unsigned char>(here - worn);
        }
    }
    cairo_surface_mark_dirty(ring);
    cairo_t* cr = canvas.cairo();
    colour.apply(cr);
    cairo_mask_surface(cr, ring, 0.0, 0.0);
    cairo_surface_destroy(ring);
}

void circle(const EnemyCanvas& canvas, double cx, double cy, double radius) {
    cairo_new_sub_path(canvas.cairo());
    cairo_arc(canvas.cairo(), cx, canvas.toCairoY(cy), radius, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(canvas.cairo());
}

void ellipse(const EnemyCanvas& canvas, double cx, double cy, double rx, double ry) {
    shapes::ellipse(canvas.cairo(), cx, canvas.toCairoY(cy), rx, ry);
}

void eye(const EnemyCanvas& canvas, double cx, double cy, double radius, const EyeLook& look) {
    cairo_t* cr = canvas.cairo();
    const double lineWidth = std::max(2.0, radius * 0.22);
    cairo_new_path(cr);
    circle(canvas, cx, cy, radius);
    look.white.apply(cr);
    cairo_fill_preserve(cr);
    shapes::strokeRound(cr, lineWidth, look.ink);
    const double px = cx + look.lookX * radius * 0.38;
    const double py = cy + look.lookY * radius * 0.38;
    circle(canvas, px, py, radius * 0.58);
    look.iris.apply(cr);
    cairo_fill(cr);
    circle(canvas, px, py, radius * 0.32);
    look.ink.apply(cr);
    cairo_fill(cr);
    circle(canvas, px - radius * 0.18, py + radius * 0.2, radius * 0.14);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.95);
    cairo_fill(cr);
    if (look.browTilt != 0.0) {
        // A heavy brow over the eye, its inner end lower: a scowl.
        const double side = look.browTilt > 0.0 ? -1.0 : 1.0;
        const double lift = radius * 0.55 * std::fabs(look.browTilt);
        cairo_new_path(cr);
        canvas.moveTo(cx - side * radius * 1.25, cy + radius * 0.55 + lift);
        canvas.lineTo(cx + side * radius * 1.05, cy + radius * 0.6 - lift);
        shapes::strokeRound(cr, radius * 0.42, look.ink);
    }
}

} // namespace aerilo::assetgen::pieces
