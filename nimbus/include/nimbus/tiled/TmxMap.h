#pragma once

#include "nimbus/base/Value.h"
#include "nimbus/tiled/TmxImageLayer.h"
#include "nimbus/tiled/TmxObjectGroup.h"
#include "nimbus/tiled/TmxTileLayer.h"
#include "nimbus/tiled/TmxTileset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus {

// An orthogonal Tiled map as read from a TMX file, before any node is made of
// it. Group layers are flattened: the layers inside them stand in these lists
// in the order of the file, as if they were at the top.
struct TmxMap {
    // The full path of the .tmx file.
    std::string path;
    // In tiles.
    int width = 0;
    int height = 0;
    // In pixels.
    int tileWidth = 0;
    int tileHeight = 0;
    ValueMap properties;

    // Sorted by firstGid.
    std::vector<TmxTileset> tilesets;
    // Each in the order of the file; tile and image layers are drawn by
    // their drawOrder, which is that order across both lists.
    std::vector<TmxTileLayer> tileLayers;
    std::vector<TmxImageLayer> imageLayers;
    std::vector<TmxObjectGroup> objectGroups;

    int pixelWidth() const { return width * tileWidth; }
    int pixelHeight() const { return height * tileHeight; }

    // The first of that name, or nullptr.
    const TmxTileLayer* findTileLayer(const std::string& name) const;
    const TmxObjectGroup* findObjectGroup(const std::string& name) const;
    const TmxImageLayer* findImageLayer(const std::string& name) const;
    // The tileset holding a tile id (flag bits are ignored), or nullptr.
    const TmxTileset* findTileset(std::uint32_t gid) const;
};

} // namespace nimbus
