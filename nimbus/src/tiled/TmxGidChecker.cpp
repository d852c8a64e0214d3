#include "TmxGidChecker.h"

#include "TmxLogTag.h"
#include "nimbus/base/Log.h"

namespace nimbus {

namespace {

// Layers reuse a few tiles over and over: remember the last tileset that held one.
class TileLookup {
public:
    explicit TileLookup(const TmxMap& map) : map_(map) {}

    bool known(std::uint32_t tileId) {
        if (last_ != nullptr && last_->containsTile(tileId)) {
            return true;
        }
        last_ = map_.findTileset(tileId);
        return last_ != nullptr;
    }

private:
    const TmxMap& map_;
    const TmxTileset* last_ = nullptr;
};

// The last tile id that every id from 1 up to lies in a tileset, with the
// sets (sorted by firstGid) side by side from gid 1 as Tiled lays them out;
// 0 when they are not.
std::uint32_t lastIdOfUnbrokenSets(const TmxMap& map) {
    std::uint32_t last = 0;
    for (const TmxTileset& tileset : map.tilesets) {
        if (tileset.tileCount <= 0 || tileset.firstGid != last + 1) {
            break;
        }
        last = tileset.lastGid();
    }
    return last;
}

} // namespace

bool TmxGidChecker::check(const TmxMap& map, const std::string& file,
                          const std::vector<std::uint32_t>& largestTileIds) {
    TileLookup lookup(map);
    const std::uint32_t lastKnown = lastIdOfUnbrokenSets(map);
    for (std::size_t index = 0; index < map.tileLayers.size(); ++index) {
        const TmxTileLayer& layer = map.tileLayers[index];
        // The largest id settles most layers: every id up to it has a
        // tileset. Only the others are looked up cell by cell.
        if (index < largestTileIds.size() && largestTileIds[index] <= lastKnown) {
            continue;
        }
        for (std::size_t i = 0; i < layer.tileIds.size(); ++i) {
            const std::uint32_t id = layer.tileIds[i];
            if (id != 0 && !lookup.known(id)) {
                const int width = layer.width > 0 ? layer.width : 1;
                NIMBUS_LOG_ERROR(TMX_LOG_TAG,
                                 "%s: layer \"%s\": tile (%zu, %zu) has gid %u, beyond every "
                                 "tileset",
                                 file.c_str(), layer.name.c_str(), i % width, i / width, id);
                return false;
            }
        }
    }
    for (const TmxObjectGroup& group : map.objectGroups) {
        for (const TmxObject& object : group.objects) {
            if (object.isTile() && !lookup.known(object.tileId())) {
                NIMBUS_LOG_ERROR(TMX_LOG_TAG,
                                 "%s: objectgroup \"%s\": object %d has gid %u (tile %u), beyond "
                                 "every tileset",
                                 file.c_str(), group.name.c_str(), object.id, object.gid,
                                 object.tileId());
                return false;
            }
        }
    }
    return true;
}

} // namespace nimbus
