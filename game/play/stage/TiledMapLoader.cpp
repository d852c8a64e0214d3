#include "play/stage/TiledMapLoader.h"

#include "nimbus/core/Director.h"
#include "nimbus/tiled/TMXLayer.h"
#include "nimbus/tiled/TMXMapObjectGroup.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "nimbus/tiled/TmxGid.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace aerilo {

nimbus::TMXMapObjectGroup* TiledMapLoader::getObjectGroup(const nimbus::TMXTiledMap* map,
                                                          const std::string& groupName) {
    return map ? map->getObjectGroup(groupName) : nullptr;
}

nimbus::TMXLayer* TiledMapLoader::getLayer(const nimbus::TMXTiledMap* map,
                                           const std::string& layerName) {
    return map ? map->getLayer(layerName) : nullptr;
}

nimbus::Sprite* TiledMapLoader::getTileAt(nimbus::TMXLayer* layer, const nimbus::Vec2& tileCoord) {
    return layer ? layer->getTileAt(tileCoord) : nullptr;
}

std::uint32_t TiledMapLoader::getTileGIDAt(const nimbus::TMXLayer* layer,
                                           const nimbus::Vec2& tileCoord) {
    return layer ? nimbus::TmxGid::tileId(layer->getTileGIDAt(tileCoord)) : 0;
}

bool TiledMapLoader::isTileCoordInside(const nimbus::TMXTiledMap* map,
                                       const nimbus::Vec2& tileCoord) {
    if (!map) {
        return false;
    }
    const nimbus::Size& tiles = map->getMapSize();
    // Written so that NaN lies outside too.
    return tileCoord.x >= 0.0f && tileCoord.x <= tiles.width - 1.0f && tileCoord.y >= 0.0f &&
           tileCoord.y <= tiles.height - 1.0f;
}

nimbus::Sprite* TiledMapLoader::getTileAt(const nimbus::TMXTiledMap* map,
                                          const std::string& layerName,
                                          const nimbus::Vec2& tileCoord) {
    if (!isTileCoordInside(map, tileCoord)) {
        return nullptr;
    }
    return getTileAt(getLayer(map, layerName), tileCoord);
}

std::uint32_t TiledMapLoader::getTileGIDAt(const nimbus::TMXTiledMap* map,
                                           const std::string& layerName,
                                           const nimbus::Vec2& tileCoord) {
    if (!isTileCoordInside(map, tileCoord)) {
        return 0;
    }
    return getTileGIDAt(getLayer(map, layerName), tileCoord);
}

nimbus::Vec2 TiledMapLoader::tileCoordForPosition(const nimbus::TMXTiledMap* map,
                                                  const nimbus::Vec2& position) {
    if (!map) {
        return nimbus::Vec2::ZERO;
    }
    const nimbus::Size tile =
        map->getTileSize() / nimbus::Director::getInstance().getContentScaleFactor();
    const float column = std::floor(position.x / tile.width);
    const float row = std::floor((map->getContentSize().height - position.y) / tile.height);
    return {column, row};
}

std::uint32_t TiledMapLoader::getObjectGID(const nimbus::ValueMap& properties) {
    const std::string text = getObjectInfoText(properties, "gid");
    // strtoul wraps a negative text round, which keeps the flip bits of a gid
    // that was stored as a signed 32-bit number.
    return static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

std::string TiledMapLoader::getObjectInfoText(const nimbus::ValueMap& properties,
                                              const std::string& key) {
    const auto found = properties.find(key);
    return found == properties.end() ? std::string() : found->second.asString();
}

int TiledMapLoader::getObjectInfoValue(const nimbus::ValueMap& properties, const std::string& key,
                                       int defaultValue, bool nonNegative) {
    const std::string text = getObjectInfoText(properties, key);
    // The engine's reading of a text: leading digits, saturated.
    const int value = text.empty() ? defaultValue : nimbus::Value(text).asInt();
    return nonNegative && value < 0 ? 0 : value;
}

float TiledMapLoader::getObjectInfoValue(const nimbus::ValueMap& properties, const std::string& key,
                                         float defaultValue, bool nonNegative) {
    const std::string text = getObjectInfoText(properties, key);
    const float value = text.empty() ? defaultValue : nimbus::Value(text).asFloat();
    return nonNegative && value < 0.0f ? 0.0f : value;
}

nimbus::Rect TiledMapLoader::getObjectRect(const nimbus::ValueMap& properties) {
    const float x = getObjectInfoValue(properties, "x", 0.0f, false);
    const float y = getObjectInfoValue(properties, "y", 0.0f, false);
    const float width = getObjectInfoValue(properties, "width", 0.0f, true);
    const float height = getObjectInfoValue(properties, "height", 0.0f, true);
    return {x, y + height, width, height};
}

EnemyPlacement TiledMapLoader::getEnemyPlacement(const nimbus::ValueMap& properties,
                                                 float stageScale, float contentScaleFactor) {
    const nimbus::Rect rect = getObjectRect(properties);
    const std::uint32_t gid = getObjectGID(properties);
    EnemyPlacement placement;
    placement.corner = {rect.origin.x * stageScale, rect.origin.y * stageScale};
    placement.width = rect.size.width * stageScale;
    placement.height = rect.size.height * stageScale;
    placement.anchor = {getObjectInfoValue(properties, "anchor_x", 0.5f, true),
                        getObjectInfoValue(properties, "anchor_y", 0.5f, true)};
    placement.flippedX = (gid & nimbus::TmxGid::FLIPPED_HORIZONTALLY) != 0;
    placement.flippedY = (gid & nimbus::TmxGid::FLIPPED_VERTICALLY) != 0;
    placement.rotation = getObjectInfoValue(properties, "custom_rotation", 0.0f, false);
    placement.pointsPerPixel = stageScale / contentScaleFactor;
    return placement;
}

nimbus::Vec2 TiledMapLoader::getTypePositionFromTiledMap(const nimbus::TMXTiledMap* map,
                                                         const std::string& groupName,
                                                         const std::string& typeName, bool centre) {
    const nimbus::TMXMapObjectGroup* group = getObjectGroup(map, groupName);
    if (!group) {
        return nimbus::Vec2::ZERO;
    }
    for (const nimbus::Value& object : group->getObjects()) {
        const nimbus::ValueMap& properties = object.asValueMap();
        if (getObjectInfoText(properties, "type") != typeName) {
            continue;
        }
        const nimbus::Rect rect = getObjectRect(properties);
        return centre ? rect.origin + nimbus::Vec2(rect.size.width, rect.size.height) * 0.5f
                      : rect.origin;
    }
    return nimbus::Vec2::ZERO;
}

} // namespace aerilo
