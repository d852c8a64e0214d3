#pragma once

#include "nimbus/tiled/TmxMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus {

// Every tile of a map's layers and every tile object must name a tile of one
// of its tilesets; a gid beyond them all would draw nothing or the wrong image.
class TmxGidChecker {
public:
    // `map.tilesets` must be sorted by firstGid; `largestTileIds` holds the
    // largest tile id of each of its tile layers, in their order.
    static bool check(const TmxMap& map, const std::string& file,
                      const std::vector<std::uint32_t>& largestTileIds);
};

} // namespace nimbus
