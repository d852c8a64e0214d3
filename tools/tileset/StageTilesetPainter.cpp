/*
 * Paints a sheet of square tiles onto a cairo context, taking the colours that vary between stages
 * from a palette. paint walks the ids and gives each tile its own origin and clip, then paintTile
 * hands it to one of three painters: whole deadly squares, vines or scenery. The vine table
 * settles both which ids are vines and where they may leave pixels. The helpers share state
 * through the context: colour and line width stay until changed or restored, and a path stays
 * until a fill, stroke or clip consumes it, so each step must finish its own path.
 */
#include "StageTilesetPainter.h"

#include <cmath>
#include <vector>

namespace aerilo::tileset {

namespace {

using assetgen::rgb;
using Land = assetgen::StageTheme::Land;

// The thorns are the one colour every stage shares: wherever they stand, the
// tile kills.
constexpr Colour THORN = rgb(0xFF6B5E);
constexpr Colour THORN_DEEP = rgb(0xD9433F);
// Frame and flag lines of the two editor markers, the same in every stage.
constexpr Colour INK = rgb(0x2B3A67);

// A deadly rectangle in points from the tile's lower-left corner, y up, for a
// 40-point tile: the same areas the game kills with.
struct Area {
    // x and y are the lower-left corner, so the top edge is y + h; paintVine needs that sum to
    // flip the rectangle.
    double x, y, w, h;
};

// An empty result means the id is no vine, and paintTile relies on that. A bend is two bands
// sharing the middle square: id 15 has an upright at x 16 to 24 and an arm at y 16 to 24, and both
// cover 16 to 24 each way.
std::vector<Area> vineAreas(int id) {
    switch (id) {
    case 5:
        return {{0, 16, 40, 8}};
    case 6:
        return {{16, 0, 8, 40}};
    case 15:
        return {{16, 0, 8, 24}, {16, 16, 24, 8}};
    case 16:
        return {{0, 16, 24, 8}, {16, 0, 8, 24}};
    case 25:
        return {{16, 16, 8, 24}, {16, 16, 24, 8}};
    case 26:
        return {{0, 16, 24, 8}, {16, 16, 8, 24}};
    default:
        return {};
    }
}

void setColour(cairo_t* cr, const Colour& c) {
    c.apply(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the previous circle to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A thorn standing on the segment (x0, y0)-(x1, y1), pointing to (tx, ty).
void thorn(cairo_t* cr, double x0, double y0, double x1, double y1, double tx, double ty) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    setColour(cr, THORN);
    // Keeps the path, so the stroke below can edge the same triangle.
    cairo_fill_preserve(cr);
    setColour(cr, THORN_DEEP);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

} // namespace

void StageTilesetPainter::paint(cairo_t* cr, const TilePalette& palette) {
    for (int id = 1; id <= COLUMNS * ROWS; ++id) {
        // Ids start at 1, hence the subtraction: id 13 gives row 1, column 2, and its corner lands
        // at pixel (160, 80).
        const int row = (id - 1) / COLUMNS;
        const int column = (id - 1) % COLUMNS;
        // A clip can only shrink, so without the save and restore the second tile would have
        // nothing left to draw in, and the offsets would add up.
        cairo_save(cr);
        cairo_translate(cr, column * TILE, row * TILE);
        cairo_rectangle(cr, 0, 0, TILE, TILE);
        cairo_clip(cr);
        paintTile(cr, palette, id);
        cairo_restore(cr);
    }
}

void StageTilesetPainter::paintTile(cairo_t* cr, const TilePalette& palette, int id) {
    const int row = (id - 1) / COLUMNS;
    const int column = (id - 1) % COLUMNS;
    // Takes ids 1-4, 11-14, 21-24 and 31-34. The row limit also keeps the index into the four
    // deadly looks in range.
    if (row < 4 && column < 4) {
        paintWholeDeadly(cr, palette, row, column);
    } else if (!vineAreas(id).empty()) {
        paintVine(cr, palette, id);
    } else {
        paintScenery(cr, palette, id);
    }
}

void StageTilesetPainter::paintWholeDeadly(cairo_t* cr, const TilePalette& palette, int row,
                                           int column) {
    const TilePalette::DeadlyLook& look = palette.deadly[static_cast<std::size_t>(row)];
    // The whole square is filled: every pixel of it kills.
    setColour(cr, look.base);
    // cairo_paint has no bounds of its own; the clip set in paint stops it at the tile's edges.
    cairo_paint(cr);
    paintTexture(cr, palette, row, column);
    // Column 1 is a block's inside, 2 its top, 3 its bottom, 4 a lone tile.
    const bool spikesUp = column == 1 || column == 3;
    const bool spikesDown = column == 2 || column == 3;
    setColour(cr, look.rim);
    // Centred 2 pixels in, this line covers the outer 4 pixels; the outline drawn last hides the
    // outer 2 of them.
    cairo_set_line_width(cr, 4.0);
    if (spikesUp) {
        cairo_move_to(cr, 0, 2);
        cairo_line_to(cr, TILE, 2);
    }
    if (spikesDown) {
        cairo_move_to(cr, 0, TILE - 2);
        cairo_line_to(cr, TILE, TILE - 2);
    }
    cairo_stroke(cr);
    // Thorns inside the square, never past its edges.
    for (int i = 0; i < 4; ++i) {
        // Thorns start at 4, 24, 44 and 64, so the last one ends at 76, inside the 80-pixel
        // square.
        const double x = 4 + i * 20;
        if (spikesUp) {
            thorn(cr, x, 18, x + 12, 18, x + 6, 4);
        }
        if (spikesDown) {
            thorn(cr, x, TILE - 18, x + 12, TILE - 18, x + 6, TILE - 4);
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Three loose thorns at x 14, 38 and 62, the middle one 12 pixels lower, between the two
        // edge rows.
        const double x = 14 + i * 24;
        const double y = 34 + (i % 2) * 12;
        thorn(cr, x - 6, y + 5, x + 6, y + 5, x, y - 8);
    }
    setColour(cr, palette.outline);
    cairo_set_line_width(cr, 2.0);
    cairo_rectangle(cr, 1, 1, TILE - 2, TILE - 2);
    cairo_stroke(cr);
}

void StageTilesetPainter::paintTexture(cairo_t* cr, const TilePalette& palette, int row,
                                       int column) {
    const TilePalette::DeadlyLook& look = palette.deadly[static_cast<std::size_t>(row)];
    // Spread over the square by the tile's place, so neighbours differ.
    const auto spotX = [&](int i) { return 8.0 + (i * 29 + row * 11 + column * 7) % 64; };
    // Spots stay within x 8 to 71 and y 10 to 69. In row 0, spot 1 is at (37, 27) for column 0 and
    // (44, 40) for column 1.
    const auto spotY = [&](int i) { return 10.0 + (i * 17 + row * 5 + column * 13) % 60; };
    setColour(cr, look.shade);
    switch (palette.land) {
    case Land::Hills: // round leaves
        for (int i = 0; i < 5; ++i) {
            circle(cr, spotX(i), spotY(i), 6 + (i % 3) * 2);
        }
        cairo_fill(cr);
        break;
    case Land::Peaks: // slanting strata with flecks of snow
        cairo_set_line_width(cr, 5.0);
        for (int i = 0; i < 4; ++i) {
            const double y = 14 + i * 18 + (column * 5) % 9;
            cairo_move_to(cr, 0, y + 10);
            cairo_line_to(cr, TILE, y - 6);
        }
        cairo_stroke(cr);
        // The translucent glow lies over the opaque body, so the tile itself stays opaque.
        setColour(cr, palette.glow.withAlpha(0.7));
        for (int i = 0; i < 3; ++i) {
            circle(cr, spotX(i), spotY(i), 2.5);
        }
        cairo_fill(cr);
        break;
    case Land::Dunes: // wind ripples
        cairo_set_line_width(cr, 3.0);
        for (int i = 0; i < 5; ++i) {
            const double y = 10 + i * 15 + (column * 3) % 6;
            // Each ripple leaves at the height it entered, so it meets its continuation when the
            // same tile is repeated sideways.
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, 20, y - 7, 40, y + 7, 60, y);
            cairo_curve_to(cr, 68, y - 3, 74, y - 3, TILE, y);
        }
        cairo_stroke(cr);
        break;
    case Land::Night: // dark leaves under starlight
        for (int i = 0; i < 4; ++i) {
            circle(cr, spotX(i), spotY(i), 7 + (i % 2) * 3);
        }
        cairo_fill(cr);
        setColour(cr, palette.glow.withAlpha(0.8));
        // Continues the spot numbers after the leaves' 0 to 3, so no star shares a centre with a
        // leaf.
        for (int i = 4; i < 9; ++i) {
            circle(cr, spotX(i), spotY(i), 1.5);
        }
        cairo_fill(cr);
        break;
    case Land::Volcano: // cooled crust split by glowing cracks
        for (int i = 0; i < 4; ++i) {
            circle(cr, spotX(i), spotY(i), 8 + (i % 2) * 3);
        }
        cairo_fill(cr);
        setColour(cr, palette.glow.withAlpha(0.85));
        cairo_set_line_width(cr, 2.0);
        for (int i = 0; i < 2; ++i) {
            const double x = spotX(i + 5);
            const double y = spotY(i + 5);
            cairo_move_to(cr, x - 10, y - 6);
            cairo_line_to(cr, x - 3, y + 2);
            cairo_line_to(cr, x + 4, y - 3);
            cairo_line_to(cr, x + 11, y + 6);
        }
        cairo_stroke(cr);
        break;
    }
}

void StageTilesetPainter::paintVine(cairo_t* cr, const TilePalette& palette, int id) {
    // Vines share the look of the first row of whole tiles.
    const TilePalette::DeadlyLook& look = palette.deadly[0];
    for (const Area& area : vineAreas(id)) {
        // Points, y up, to pixels, y down.
        const double x = area.x * 2;
        // The top edge becomes the smaller y: for id 5, 80 - (16 + 8) * 2 = 32, so the band covers
        // pixels 32 to 48.
        const double y = TILE - (area.y + area.h) * 2;
        const double w = area.w * 2;
        const double h = area.h * 2;
        // Each band needs its own clip; if the first stayed, a bend's second band would show only
        // where the two overlap.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        setColour(cr, look.base);
        cairo_paint(cr);
        // Thorns point along the vine, inside its band.
        const bool across = w >= h;
        const double length = across ? w : h;
        // A full 80-pixel band gets eight thorns, the last from 72 to 80; a 48-pixel arm gets
        // four.
        for (double at = 2; at + 8 <= length; at += 10) {
            if (across) {
                thorn(cr, x + at, y + h - 3, x + at + 8, y + h - 3, x + at + 4, y + 3);
            } else {
                thorn(cr, x + 3, y + at, x + 3, y + at + 8, x + w - 3, y + at + 4);
            }
        }
        setColour(cr, look.rim);
        cairo_set_line_width(cr, 2.0);
        // Inset by half the line width, so the rim lies wholly inside the band.
        cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void StageTilesetPainter::paintScenery(cairo_t* cr, const TilePalette& palette, int id) {
    cairo_set_line_width(cr, 2.0);
    // The id alone picks the motif, so it is the same in every stage: 7 is a cloud, 8 a flower, 9
    // grass, 10 a sparkle.
    switch (id % 4) {
    case 3: { // a small cloud
        setColour(cr, palette.cloud);
        circle(cr, 28, 46, 14);
        circle(cr, 44, 38, 17);
        circle(cr, 58, 48, 12);
        cairo_fill(cr);
        setColour(cr, palette.cloudShade);
        cairo_rectangle(cr, 16, 50, 52, 8);
        cairo_fill(cr);
        break;
    }
    case 0: { // a flower
        setColour(cr, palette.stem);
        cairo_move_to(cr, 40, 78);
        cairo_line_to(cr, 40, 44);
        cairo_stroke(cr);
        setColour(cr, palette.petal);
        for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 2 * M_PI / 5;
            circle(cr, 40 + 9 * std::cos(a), 36 + 9 * std::sin(a), 7);
        }
        cairo_fill(cr);
        setColour(cr, palette.petalHeart);
        // The petals' centres are 9 away with radius 7, which leaves a small gap in the middle
        // that this disc covers.
        circle(cr, 40, 36, 5);
        cairo_fill(cr);
        break;
    }
    case 1: { // a grass tuft
        setColour(cr, palette.grass);
        for (int blade = 0; blade < 5; ++blade) {
            const double x = 18 + blade * 11;
            cairo_move_to(cr, x - 5, 80);
            cairo_curve_to(cr, x - 3, 66, x + 2, 60, x + 4, 52 + (blade % 2) * 6);
            cairo_curve_to(cr, x + 3, 64, x + 4, 72, x + 5, 80);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        break;
    }
    default: { // a sparkle
        setColour(cr, palette.sparkle);
        cairo_move_to(cr, 40, 20);
        cairo_line_to(cr, 45, 35);
        cairo_line_to(cr, 60, 40);
        cairo_line_to(cr, 45, 45);
        cairo_line_to(cr, 40, 60);
        cairo_line_to(cr, 35, 45);
        cairo_line_to(cr, 20, 40);
        cairo_line_to(cr, 35, 35);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
    }
    if (id == 41 || id == 42) {
        // Markers for the editor: a blue start flag and a golden goal flag.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        // With the SOURCE operator, transparent paint replaces what is there, wiping the motif
        // just drawn; under OVER it would change nothing.
        setColour(cr, rgb(0x000000, 0.0));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        setColour(cr, id == 41 ? rgb(0x3F74DB, 0.85) : rgb(0xFFD84A, 0.9));
        cairo_rectangle(cr, 4, 4, TILE - 8, TILE - 8);
        cairo_fill(cr);
        setColour(cr, INK);
        cairo_set_line_width(cr, 3.0);
        cairo_rectangle(cr, 4, 4, TILE - 8, TILE - 8);
        cairo_stroke(cr);
        // One open path: up the pole, out to the tip and back to the pole.
        cairo_move_to(cr, 24, 66);
        cairo_line_to(cr, 24, 14);
        cairo_line_to(cr, 58, 24);
        cairo_line_to(cr, 24, 36);
        cairo_stroke(cr);
    }
}

} // namespace aerilo::tileset
