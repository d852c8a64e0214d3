#include "StageTilesetPainter.h"

#include "TilePalette.h"
#include "play/stage/DeadlyTiles.h"

#include <cairo.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace aerilo::tileset {
namespace {

using Painter = StageTilesetPainter;
constexpr int STAGES = 5;
constexpr int PIXELS_PER_POINT = 2;

// One stage's tileset picture, drawn as the build draws it.
class Picture {
public:
    explicit Picture(int stage)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Painter::TILE * Painter::COLUMNS,
                                              Painter::TILE * Painter::ROWS),
                   cairo_surface_destroy) {
        cairo_t* cr = cairo_create(surface_.get());
        Painter::paint(cr, TilePalette::forStage(stage));
        cairo_destroy(cr);
        cairo_surface_flush(surface_.get());
    }

    // Premultiplied 0xAARRGGBB of a pixel of tile `id`, x right and y down
    // from the tile's top-left corner.
    std::uint32_t pixel(int id, int x, int y) const {
        const int left = ((id - 1) % Painter::COLUMNS) * Painter::TILE;
        const int top = ((id - 1) / Painter::COLUMNS) * Painter::TILE;
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   (top + y) * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const std::uint32_t*>(row)[left + x];
    }
    std::uint32_t alpha(int id, int x, int y) const { return pixel(id, x, y) >> 24; }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

// Whether the centre of pixel (x, y) of a tile, y down, lies in one of the
// game's deadly areas of that tile (points, y up from the lower-left corner).
bool inDeadlyArea(int id, int x, int y) {
    const double px = (x + 0.5) / PIXELS_PER_POINT;
    const double py = (Painter::TILE - y - 0.5) / PIXELS_PER_POINT;
    for (const nimbus::Rect& area : DeadlyTiles::areasOf(static_cast<std::uint32_t>(id))) {
        if (px >= area.origin.x && px <= area.origin.x + area.size.width && py >= area.origin.y &&
            py <= area.origin.y + area.size.height) {
            return true;
        }
    }
    return false;
}

// Every stage's picture tells the truth about what kills, with the game's own
// table of deadly tiles: a whole deadly tile is covered to its edges, a vine
// or bend covers its deadly band and leaves everything else of the tile
// clear, so the player never meets a thorn that is not drawn.
TEST(StageTilesetPainterTest, EveryStageDrawsExactlyTheDeadlyAreas) {
    for (int stage = 1; stage <= STAGES; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Picture picture(stage);
        for (int id = 1; id <= Painter::COLUMNS * Painter::ROWS; ++id) {
            const bool whole = DeadlyTiles::isWholeTile(static_cast<std::uint32_t>(id));
            const bool banded = !DeadlyTiles::areasOf(static_cast<std::uint32_t>(id)).empty();
            if (!whole && !banded) {
                continue;
            }
            SCOPED_TRACE("tile " + std::to_string(id));
            int wrong = 0;
            for (int y = 0; y < Painter::TILE; ++y) {
                for (int x = 0; x < Painter::TILE; ++x) {
                    const bool deadly = whole || inDeadlyArea(id, x, y);
                    const std::uint32_t a = picture.alpha(id, x, y);
                    if (deadly ? a != 0xFF : a != 0) {
                        ++wrong;
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// The stages differ in colour only: every pixel of every stage's picture is
// as opaque as stage 1's, so shapes and deadly areas are the same in all of
// them, while each tile kind that has a body is coloured differently.
TEST(StageTilesetPainterTest, StagesShareTheShapesAndDifferInColour) {
    const Picture first(1);
    for (int stage = 2; stage <= STAGES; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Picture picture(stage);
        int alphaChanged = 0;
        for (int id = 1; id <= Painter::COLUMNS * Painter::ROWS; ++id) {
            for (int y = 0; y < Painter::TILE; ++y) {
                for (int x = 0; x < Painter::TILE; ++x) {
                    alphaChanged += first.alpha(id, x, y) != picture.alpha(id, x, y) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(alphaChanged, 0);
        // The body of a bramble, a thorn bush, a rock, a crystal, a vine, a
        // cloud and a flower's petal.
        struct Spot {
            int id, x, y;
        };
        for (const Spot& s : {Spot{1, 2, 40}, Spot{11, 2, 40}, Spot{21, 2, 40}, Spot{31, 2, 40},
                              Spot{6, 34, 2}, Spot{7, 44, 30}, Spot{8, 40, 27}}) {
            SCOPED_TRACE("tile " + std::to_string(s.id));
            EXPECT_NE(first.pixel(s.id, s.x, s.y), picture.pixel(s.id, s.x, s.y));
        }
    }
}

} // namespace
} // namespace aerilo::tileset
