#include "atlas/ContactSheet.h"

#include "common/TextPainter.h"

#include <algorithm>

namespace aerilo::assetgen {

namespace {

constexpr int kColumns = 10;
constexpr int kCell = 200;
constexpr int kLabel = 30;
constexpr int kGap = 10;

} // namespace

void ContactSheet::checkerboard(cairo_t* cr, double x, double y, double size) {
    constexpr double square = 10.0;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.80, 0.82, 0.85);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.70, 0.72, 0.76);
    for (int row = 0; row * square < size; ++row) {
        for (int col = row % 2; col * square < size; col += 2) {
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void ContactSheet::write(const std::vector<const RenderedFrame*>& frames, const FontFace& labelFont,
                         const std::filesystem::path& path) {
    const int count = static_cast<int>(frames.size());
    const int rows = (count + kColumns - 1) / kColumns;
    const int width = kGap + kColumns * (kCell + kGap);
    const int height = kGap + rows * (kCell + kLabel + kGap);
    Canvas sheet(width, height);
    cairo_t* cr = sheet.context();
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.22);
    cairo_paint(cr);

    const TextPainter text(cr);
    TextStyle style;
    style.font = &labelFont;
    style.size = 11.0;
    style.top = style.bottom = Colour{0.92, 0.94, 0.97, 1.0};

    for (int i = 0; i < count; ++i) {
        const double x = kGap + (i % kColumns) * (kCell + kGap);
        const double y = kGap + (i / kColumns) * (kCell + kLabel + kGap);
        checkerboard(cr, x, y, kCell);
        const Canvas& frame = *frames[static_cast<std::size_t>(i)]->canvas;
        const double scale = std::min({1.0, static_cast<double>(kCell) / frame.width(),
                                       static_cast<double>(kCell) / frame.height()});
        const double w = frame.width() * scale;
        const double h = frame.height() * scale;
        cairo_save(cr);
        cairo_translate(cr, x + (kCell - w) / 2.0, y + (kCell - h) / 2.0);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, frame.surface(), 0.0, 0.0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        const std::string& name = frames[static_cast<std::size_t>(i)]->name;
        text.drawCentred(name, x + kCell / 2.0, y + kCell + kLabel / 2.0,
                         text.fit(name, style, kCell, kLabel));
    }
    sheet.writePng(path);
}

} // namespace aerilo::assetgen
