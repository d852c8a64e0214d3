#include "StagePicture.h"

#include "StageLayout.h"
#include "nimbus/tiled/TmxGid.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyPlacement.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <cairo.h>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace aerilo::stagecheck {

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Pixels of the picture per layer point.
constexpr double PIXELS_PER_POINT = 1.0;

class Painter {
public:
    Painter(const StageLayout& layout, cairo_t* cr) : layout_(layout), cr_(cr) {}

    void paint(const std::vector<nimbus::Vec2>& flight) {
        cairo_set_source_rgb(cr_, 0.80, 0.90, 0.98);
        cairo_paint(cr_);
        for (std::size_t i = 0; i < layout_.maps().size(); ++i) {
            paintMap(i);
        }
        for (std::size_t i = 0; i < layout_.maps().size(); ++i) {
            paintEnemies(i);
        }
        paintMarkers();
        paintFlight(flight);
    }

private:
    // The player's flight, point by point, as the solver found it.
    void paintFlight(const std::vector<nimbus::Vec2>& flight) {
        if (flight.size() < 2) {
            return;
        }
        cairo_set_source_rgba(cr_, 0.9, 0.1, 0.5, 0.9);
        cairo_set_line_width(cr_, 2.0);
        cairo_move_to(cr_, px(flight.front().x), py(flight.front().y));
        for (const nimbus::Vec2& point : flight) {
            cairo_line_to(cr_, px(point.x), py(point.y));
        }
        cairo_stroke(cr_);
    }

    // The layer's points, y up, to the picture's pixels, y down.
    double px(double x) const { return x * PIXELS_PER_POINT; }
    double py(double y) const { return (layout_.height() - y) * PIXELS_PER_POINT; }

    cairo_surface_t* image(const std::string& path) {
        auto found = images_.find(path);
        if (found == images_.end()) {
            SurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()),
                               &cairo_surface_destroy);
            found = images_.emplace(path, std::move(surface)).first;
        }
        cairo_surface_t* surface = found->second.get();
        return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? surface : nullptr;
    }

    // One tile of the tileset, its top-left corner at picture pixel (x, y).
    void paintTile(const nimbus::TmxMap& map, std::uint32_t id, std::uint8_t flips, double x,
                   double y, double width, double height) {
        const nimbus::TmxTileset* tileset = map.findTileset(id);
        cairo_surface_t* picture = tileset ? image(tileset->imagePath) : nullptr;
        if (!picture || tileset->columns <= 0) {
            cairo_set_source_rgba(cr_, 1.0, 0.0, 1.0, 0.6);
            cairo_rectangle(cr_, x, y, width, height);
            cairo_fill(cr_);
            return;
        }
        const std::uint32_t local = id - tileset->firstGid;
        const int column = static_cast<int>(local) % tileset->columns;
        const int row = static_cast<int>(local) / tileset->columns;
        const double sx = tileset->margin + column * (tileset->tileWidth + tileset->spacing);
        const double sy = tileset->margin + row * (tileset->tileHeight + tileset->spacing);
        cairo_save(cr_);
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, width / tileset->tileWidth, height / tileset->tileHeight);
        if (flips & nimbus::TmxGid::FLIP_HORIZONTAL) {
            cairo_translate(cr_, tileset->tileWidth, 0);
            cairo_scale(cr_, -1, 1);
        }
        if (flips & nimbus::TmxGid::FLIP_VERTICAL) {
            cairo_translate(cr_, 0, tileset->tileHeight);
            cairo_scale(cr_, 1, -1);
        }
        cairo_rectangle(cr_, 0, 0, tileset->tileWidth, tileset->tileHeight);
        cairo_clip(cr_);
        cairo_set_source_surface(cr_, picture, -sx, -sy);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }

    void paintMap(std::size_t i) {
        const nimbus::TmxMap& map = layout_.maps()[i]->map;
        const double scale = layout_.scale();
        const double tileWidth = map.tileWidth / StageLayout::CONTENT_SCALE * scale;
        const double tileHeight = map.tileHeight / StageLayout::CONTENT_SCALE * scale;
        const double mapHeight = map.pixelHeight() / StageLayout::CONTENT_SCALE * scale;
        for (const nimbus::TmxTileLayer& layer : map.tileLayers) {
            for (int row = 0; row < layer.height; ++row) {
                for (int column = 0; column < layer.width; ++column) {
                    const std::uint32_t id = layer.tileIdAt(column, row);
                    if (id == 0) {
                        continue;
                    }
                    const double left = layout_.mapX(i) + column * tileWidth;
                    const double top = mapHeight - row * tileHeight;
                    paintTile(map, id, layer.tileFlipsAt(column, row), px(left), py(top),
                              tileWidth * PIXELS_PER_POINT, tileHeight * PIXELS_PER_POINT);
                }
            }
        }
        // Where one map ends and the next begins.
        cairo_set_source_rgba(cr_, 0.2, 0.2, 0.5, 0.35);
        cairo_set_line_width(cr_, 1.0);
        cairo_move_to(cr_, px(layout_.mapX(i)) + 0.5, 0);
        cairo_line_to(cr_, px(layout_.mapX(i)) + 0.5, py(0));
        cairo_stroke(cr_);
    }

    void paintEnemies(std::size_t i) {
        const StageMap& stageMap = *layout_.maps()[i];
        const nimbus::TmxObjectGroup* group = stageMap.map.findObjectGroup(StageNames::ENEMY_GROUP);
        if (!group) {
            return;
        }
        for (const nimbus::TmxObject& object : group->objects) {
            paintEnemy(stageMap.map, layout_.mapX(i), object);
        }
    }

    void paintEnemy(const nimbus::TmxMap& map, float mapX, const nimbus::TmxObject& object) {
        const nimbus::ValueMap p = StageLayout::propertiesOf(map, object);
        // Where the game puts the enemy and its hit body.
        EnemyPlacement placement =
            TiledMapLoader::getEnemyPlacement(p, layout_.scale(), StageLayout::CONTENT_SCALE);
        placement.corner.x += mapX;
        const auto placed = [&](double x, double y) {
            const ShapePoint point =
                placement.placed({static_cast<float>(x), static_cast<float>(y)});
            return std::pair<double, double>(point.x, point.y);
        };
        const nimbus::Vec2 size(placement.width, placement.height);
        const std::string typeName = TiledMapLoader::getObjectInfoText(p, "type");
        const EnemyKind* kind = findEnemyKind(typeName);
        outlineBox(placed, size);
        if (!kind) {
            // An enemy the game will not make: its box, crossed out.
            cairo_set_source_rgb(cr_, 1.0, 0.0, 1.0);
            cairo_set_line_width(cr_, 2.0);
            const auto [x0, y0] = placed(0, 0);
            const auto [x1, y1] = placed(size.x, size.y);
            const auto [x2, y2] = placed(size.x, 0);
            const auto [x3, y3] = placed(0, size.y);
            cairo_move_to(cr_, px(x0), py(y0));
            cairo_line_to(cr_, px(x1), py(y1));
            cairo_move_to(cr_, px(x2), py(y2));
            cairo_line_to(cr_, px(x3), py(y3));
            cairo_stroke(cr_);
            return;
        }
        const EnemyShapeTable& table = enemyShapeTableForType(kind->type);
        for (std::size_t polygon = 0; polygon < table.polygons.size(); ++polygon) {
            bool first = true;
            for (const ShapePoint& point : placement.placedPolygon(table, polygon)) {
                if (first) {
                    cairo_move_to(cr_, px(point.x), py(point.y));
                    first = false;
                } else {
                    cairo_line_to(cr_, px(point.x), py(point.y));
                }
            }
            cairo_close_path(cr_);
            cairo_set_source_rgba(cr_, 0.85, 0.15, 0.1, 0.45);
            cairo_fill_preserve(cr_);
            cairo_set_source_rgb(cr_, 0.55, 0.0, 0.0);
            cairo_set_line_width(cr_, 1.0);
            cairo_stroke(cr_);
        }
    }

    // The map object's box, thin and dashed, so kinds without hit polygons
    // show too. (No names: Cairo's own text would need fontconfig, which
    // keeps its caches for good.)
    template <typename Placed> void outlineBox(const Placed& placed, nimbus::Vec2 size) {
        const std::pair<double, double> corners[] = {placed(0, 0), placed(size.x, 0),
                                                     placed(size.x, size.y), placed(0, size.y)};
        for (const auto& [x, y] : corners) {
            cairo_line_to(cr_, px(x), py(y));
        }
        cairo_close_path(cr_);
        cairo_set_source_rgba(cr_, 0.15, 0.15, 0.4, 0.7);
        cairo_set_line_width(cr_, 1.0);
        const double dashes[] = {3.0, 3.0};
        cairo_set_dash(cr_, dashes, 2, 0);
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
    }

    void paintMarkers() {
        if (const auto start = layout_.start()) {
            // The player's box is 18 x 30 points; the marker is its middle.
            cairo_set_source_rgba(cr_, 0.1, 0.6, 0.1, 0.8);
            cairo_rectangle(cr_, px(start->x - 9.0), py(start->y + 15.0), 18.0 * PIXELS_PER_POINT,
                            30.0 * PIXELS_PER_POINT);
            cairo_fill(cr_);
            verticalLine(start->x, 0.1, 0.6, 0.1);
        }
        if (const auto goal = layout_.goal()) {
            cairo_set_source_rgba(cr_, 0.95, 0.75, 0.0, 0.9);
            cairo_arc(cr_, px(goal->x), py(goal->y), 8.0 * PIXELS_PER_POINT, 0,
                      2 * std::numbers::pi);
            cairo_fill(cr_);
            verticalLine(goal->x, 0.85, 0.6, 0.0);
        }
    }

    void verticalLine(double x, double r, double g, double b) {
        cairo_set_source_rgba(cr_, r, g, b, 0.7);
        cairo_set_line_width(cr_, 2.0);
        const double dashes[] = {6.0, 4.0};
        cairo_set_dash(cr_, dashes, 2, 0);
        cairo_move_to(cr_, px(x), 0);
        cairo_line_to(cr_, px(x), py(0));
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
    }

    const StageLayout& layout_;
    cairo_t* cr_;
    std::map<std::string, SurfacePtr> images_;
};

} // namespace

std::string StagePicture::write(const Stage& stage, const std::string& pngPath,
                                const std::vector<nimbus::Vec2>& flight) {
    const StageLayout layout(stage);
    if (layout.maps().empty()) {
        return "stage " + std::to_string(stage.number) + " has no map to draw";
    }
    const int width = static_cast<int>(std::ceil(layout.width() * PIXELS_PER_POINT));
    const int height = static_cast<int>(std::ceil(layout.height() * PIXELS_PER_POINT));
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                       &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return "cannot make a picture of " + std::to_string(width) + " x " +
               std::to_string(height) + " pixels";
    }
    cairo_t* cr = cairo_create(surface.get());
    Painter(layout, cr).paint(flight);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), pngPath.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        return "cannot write " + pngPath + ": " + cairo_status_to_string(status);
    }
    return {};
}

} // namespace aerilo::stagecheck
