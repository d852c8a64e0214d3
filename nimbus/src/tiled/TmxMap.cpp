#include "nimbus/tiled/TmxMap.h"

#include "nimbus/tiled/TmxGid.h"

#include <algorithm>

namespace nimbus {

const TmxTileLayer* TmxMap::findTileLayer(const std::string& name) const {
    const auto found = std::find_if(tileLayers.begin(), tileLayers.end(),
                                    [&](const TmxTileLayer& layer) { return layer.name == name; });
    return found == tileLayers.end() ? nullptr : &*found;
}

const TmxObjectGroup* TmxMap::findObjectGroup(const std::string& name) const {
    const auto found =
        std::find_if(objectGroups.begin(), objectGroups.end(),
                     [&](const TmxObjectGroup& group) { return group.name == name; });
    return found == objectGroups.end() ? nullptr : &*found;
}

const TmxImageLayer* TmxMap::findImageLayer(const std::string& name) const {
    const auto found = std::find_if(imageLayers.begin(), imageLayers.end(),
                                    [&](const TmxImageLayer& layer) { return layer.name == name; });
    return found == imageLayers.end() ? nullptr : &*found;
}

const TmxTileset* TmxMap::findTileset(std::uint32_t gid) const {
    const std::uint32_t tileId = TmxGid::tileId(gid);
    // The set that holds a tile is the last one starting at or before it.
    const auto after =
        std::upper_bound(tilesets.begin(), tilesets.end(), tileId,
                         [](std::uint32_t id, const TmxTileset& set) { return id < set.firstGid; });
    if (after == tilesets.begin() || !std::prev(after)->containsTile(tileId)) {
        return nullptr;
    }
    return &*std::prev(after);
}

} // namespace nimbus
