#pragma once

#include "nimbus/base/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace nimbus {

// One tileset of a map: a grid of tiles cut from one image. Sizes are in pixels.
struct TmxTileset {
    std::string name;
    std::uint32_t firstGid = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int columns = 0;
    int tileCount = 0;
    // Where Tiled draws tiles of this set relative to their cell, in pixels.
    int tileOffsetX = 0;
    int tileOffsetY = 0;

    // The image as the file names it, and its full path inside the resources root.
    std::string imageSource;
    std::string imagePath;
    // As written, or read from the picture when the file gives none.
    int imageWidth = 0;
    int imageHeight = 0;
    // The colour keyed out of the picture when it loads, 0xRRGGBB.
    std::optional<std::uint32_t> transparentColor;

    // The full path of the .tsx file it came from; empty for an embedded tileset.
    std::string sourcePath;

    // Custom properties of single tiles, by local tile id (gid - firstGid).
    std::unordered_map<std::uint32_t, ValueMap> tileProperties;

    // The last gid of the set; firstGid - 1 when it has no tiles.
    std::uint32_t lastGid() const { return firstGid + static_cast<std::uint32_t>(tileCount) - 1; }
    // `tileId` is a gid without its flag bits.
    bool containsTile(std::uint32_t tileId) const {
        return tileId >= firstGid && tileId - firstGid < static_cast<std::uint32_t>(tileCount);
    }
};

} // namespace nimbus
