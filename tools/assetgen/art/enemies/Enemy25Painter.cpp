#include "art/Palette.h"
#include "art/enemies/EnemyPainters.h"
#include "art/enemies/SkyFoePainting.h"
#include "common/Shapes.h"

#include <utility>

namespace aerilo::assetgen {

namespace {

// One square stud of the block: a four-sided pyramid lit from the upper
// left, each face its own shade.
void pyramid(cairo_t* cr, double x, double y, double size) {
    const double cx = x + size / 2.0;
    const double cy = y + size / 2.0;
    struct Face {
        double x0, y0, x1, y1;
        Colour colour;
    };
    const Face faces[] = {
        {x, y + size, x + size, y + size, rgb(0xC9CFEA)}, // top
        {x, y, x, y + size, rgb(0x9AA2CC)},               // left
        {x + size, y + size, x + size, y, rgb(0x555B86)}, // right
        {x + size, y, x, y, rgb(0x3C4068)},               // bottom
    };
    for (const Face& face : faces) {
        cairo_new_path(cr);
        cairo_move_to(cr, face.x0, face.y0);
        cairo_line_to(cr, face.x1, face.y1);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
        face.colour.apply(cr);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, size, size);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + size, y + size);
    cairo_move_to(cr, x, y + size);
    cairo_line_to(cr, x + size, y);
    shapes::strokeRound(cr, 2.5, palette::ink.withAlpha(0.8));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 3.0, 0.0, 6.3);
    palette::white.apply(cr);
    cairo_fill(cr);
}

} // namespace

// A great block of iron studded with pyramid spikes inside a riveted frame.
void paintEnemy25(const EnemyCanvas& canvas, int /*animationFrame*/) {
    cairo_t* cr = canvas.cairo();
    const EnemyShapeTable& table = canvas.table();
    const foe::Box box = foe::allPolygonsBox(table);
    const foe::YUpScope yUp(canvas);
    foe::fillAllPolygons(cr, table, rgb(0x4A5080));
    foe::clipToAllPolygons(cr, table);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left, box.bottom, box.width(), box.height());
    shapes::fillVertical(cr, box.top, box.bottom, rgb(0x6B73A8), rgb(0x3A3F68));
    constexpr double kFrame = 20.0;
    constexpr int kStuds = 4;
    const double inner = box.width() - 2.0 * kFrame;
    const double stud = inner / kStuds;
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left + kFrame, box.bottom + kFrame, inner, inner);
    rgb(0x2A2E52).apply(cr);
    cairo_fill(cr);
    for (int row = 0; row < kStuds; ++row) {
        for (int col = 0; col < kStuds; ++col) {
            pyramid(cr, box.left + kFrame + col * stud + 3.0,
                    box.bottom + kFrame + row * stud + 3.0, stud - 6.0);
        }
    }
    // Rivets round the frame.
    for (int i = 0; i < 9; ++i) {
        const double t = box.left + kFrame / 2.0 + i * (box.width() - kFrame) / 8.0;
        for (const auto& [x, y] :
             {std::pair{t, box.bottom + kFrame / 2.0}, std::pair{t, box.top - kFrame / 2.0},
              std::pair{box.left + kFrame / 2.0, t}, std::pair{box.right - kFrame / 2.0, t}}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 4.0, 0.0, 6.3);
            shapes::fillRadial(cr, x - 1.5, y + 1.5, 5.0, rgb(0xE6EBF5), rgb(0x7A84A8));
        }
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, box.left + kFrame, box.bottom + kFrame, inner, inner);
    shapes::strokeRound(cr, 4.0, palette::ink);
    foe::outlineAllPolygons(cr, table, 10.0, palette::ink);
    cairo_restore(cr);
}

} // namespace aerilo::assetgen
