#pragma once

#include "nimbus/base/Rect.h"
#include "nimbus/base/Value.h"
#include "play/stage/enemies/EnemyPlacement.h"

#include <cstdint>
#include <string>

namespace nimbus {
class Sprite;
class TMXLayer;
class TMXMapObjectGroup;
class TMXTiledMap;
} // namespace nimbus

namespace aerilo {

// How the game reads stage maps and their objects. Every look-up takes a
// missing map, layer or group and answers none, 0 or (0, 0).
//
// A tile coordinate is (column, row): columns from the map's left edge, rows
// down from its top edge. Object properties are in the map's own unscaled
// points, y up from its bottom edge.
class TiledMapLoader {
public:
    TiledMapLoader() = delete;

    static nimbus::TMXMapObjectGroup* getObjectGroup(const nimbus::TMXTiledMap* map,
                                                     const std::string& groupName);
    static nimbus::TMXLayer* getLayer(const nimbus::TMXTiledMap* map, const std::string& layerName);

    // The layer forms trust the coordinate to lie inside the map.
    static nimbus::Sprite* getTileAt(nimbus::TMXLayer* layer, const nimbus::Vec2& tileCoord);
    static std::uint32_t getTileGIDAt(const nimbus::TMXLayer* layer, const nimbus::Vec2& tileCoord);
    // The map forms answer none or 0 outside the map.
    static nimbus::Sprite* getTileAt(const nimbus::TMXTiledMap* map, const std::string& layerName,
                                     const nimbus::Vec2& tileCoord);
    static std::uint32_t getTileGIDAt(const nimbus::TMXTiledMap* map, const std::string& layerName,
                                      const nimbus::Vec2& tileCoord);
    static bool isTileCoordInside(const nimbus::TMXTiledMap* map, const nimbus::Vec2& tileCoord);

    // The cell holding a point of the map's unscaled space, with no range
    // check: a point on the bottom edge gives the row below the map.
    static nimbus::Vec2 tileCoordForPosition(const nimbus::TMXTiledMap* map,
                                             const nimbus::Vec2& position);

    // The "gid" with its flip bits (bit 31 horizontal, bit 30 vertical).
    static std::uint32_t getObjectGID(const nimbus::ValueMap& properties);
    // The value's text, or empty text when the key is absent.
    static std::string getObjectInfoText(const nimbus::ValueMap& properties,
                                         const std::string& key);
    // Empty text gives the default; `nonNegative` turns anything below 0,
    // the default too, into 0. Integers stop at the first non-digit.
    static int getObjectInfoValue(const nimbus::ValueMap& properties, const std::string& key,
                                  int defaultValue, bool nonNegative);
    static float getObjectInfoValue(const nimbus::ValueMap& properties, const std::string& key,
                                    float defaultValue, bool nonNegative);
    // Origin (x, y + height): the lower-left corner of a tile object.
    static nimbus::Rect getObjectRect(const nimbus::ValueMap& properties);
    // Where the stage layer places an enemy object at `stageScale`: its
    // rectangle times the scale (the box's corner in the map's own space; add
    // the map's place in the layer), its anchor, its gid's flips and its
    // "custom_rotation", read as `StageLayer::initObjectEnemy` reads them.
    static EnemyPlacement getEnemyPlacement(const nimbus::ValueMap& properties, float stageScale,
                                            float contentScaleFactor);
    // The first object of the group whose "type" is `typeName`: its rectangle's
    // origin, moved to the middle when `centre`; (0, 0) when there is none.
    static nimbus::Vec2 getTypePositionFromTiledMap(const nimbus::TMXTiledMap* map,
                                                    const std::string& groupName,
                                                    const std::string& typeName, bool centre);
};

} // namespace aerilo
