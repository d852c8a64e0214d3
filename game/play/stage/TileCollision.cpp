#include "play/stage/TileCollision.h"

#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "play/stage/DeadlyTiles.h"
#include "play/stage/TiledMapLoader.h"

namespace aerilo {

namespace {

// Row by row from the top-left neighbour.
constexpr nimbus::Vec2 NEIGHBOURS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

} // namespace

bool TileCollision::hits(const nimbus::TMXTiledMap& map, const nimbus::Rect& body) {
    const nimbus::Vec2 mapPosition = map.getPosition();
    const float mapScale = map.getScale();
    const nimbus::Vec2 centre(body.getMidX(), body.getMidY());
    const nimbus::Vec2 tile =
        TiledMapLoader::tileCoordForPosition(&map, (centre - mapPosition) / mapScale);
    if (tile == nimbus::Vec2::ZERO) {
        return false;
    }
    // The whole box moves into the map's space, its size as well as its
    // corner: on a screen whose stage scale is not 1 the box then covers in
    // the map exactly the tiles the drawn player covers.
    const nimbus::Rect inMap((body.origin - mapPosition) / mapScale, body.size / mapScale);
    for (const char* layerName : LAYER_NAMES) {
        // Found once for its nine cells.
        nimbus::TMXLayer* layer = TiledMapLoader::getLayer(&map, layerName);
        for (const nimbus::Vec2& offset : NEIGHBOURS) {
            const nimbus::Vec2 cell = tile + offset;
            if (!TiledMapLoader::isTileCoordInside(&map, cell)) {
                continue;
            }
            const nimbus::Sprite* sprite = TiledMapLoader::getTileAt(layer, cell);
            if (!sprite) {
                continue;
            }
            const nimbus::Rect tileBox = sprite->getBoundingBox();
            if (tileBox.intersectsRect(inMap) &&
                DeadlyTiles::kills(TiledMapLoader::getTileGIDAt(layer, cell), tileBox, inMap)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace aerilo
