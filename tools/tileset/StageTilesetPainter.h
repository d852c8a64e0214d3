#pragma once

#include "TilePalette.h"

#include <cairo.h>

namespace aerilo::tileset {

// Draws the stage tileset: ten 80-pixel tiles a row, five rows, tile id =
// row * 10 + column + 1. Tiles that kill show it truthfully: the four left
// columns of the first four rows are deadly to their edges, ids 5, 6, 15, 16,
// 25 and 26 draw their thorn vines exactly over their deadly bands and
// nothing outside them, and every other tile is harmless scenery drawn in soft
// colours without thorns. Ids 41 and 42 mark the start and the goal in the
// editor; the game never draws them. Every stage has its own picture of the
// same tiles, in its palette: the shapes and the deadly areas never change.
class StageTilesetPainter {
public:
    static constexpr int TILE = 80;
    static constexpr int COLUMNS = 10;
    static constexpr int ROWS = 5;

    static void paint(cairo_t* cr, const TilePalette& palette);

private:
    static void paintTile(cairo_t* cr, const TilePalette& palette, int id);
    static void paintWholeDeadly(cairo_t* cr, const TilePalette& palette, int row, int column);
    static void paintTexture(cairo_t* cr, const TilePalette& palette, int row, int column);
    static void paintVine(cairo_t* cr, const TilePalette& palette, int id);
    static void paintScenery(cairo_t* cr, const TilePalette& palette, int id);
};

} // namespace aerilo::tileset
