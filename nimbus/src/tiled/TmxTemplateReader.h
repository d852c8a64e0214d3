#pragma once

#include "TmxAttributes.h"
#include "TmxPathResolver.h"
#include "TmxReadCache.h"
#include "nimbus/tiled/TmxMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace nimbus {

// Object templates (.tx files): each read once for all maps read with the
// same cache, and laid under the objects made from them.
class TmxTemplateReader {
public:
    // `map` gains the template's tileset when it lacks it; `file` is the map's.
    TmxTemplateReader(const TmxPathResolver& paths, TmxMap& map, const std::string& file)
        : paths_(paths), map_(map), file_(file) {}

    // `object` becomes the template's object named by `source`, its gid
    // counted in the map's tilesets. False after a logged error.
    bool apply(const TmxAttributes& owner, const std::string& source, TmxObject& object) const;

private:
    const TmxTemplate* load(const TmxAttributes& owner, const std::string& path) const;
    // The firstgid the template's tileset has in the map, which gains it when missing.
    std::optional<std::uint32_t> firstGidInMap(const TmxAttributes& owner,
                                               const TmxTileset& tileset) const;

    const TmxPathResolver& paths_;
    TmxMap& map_;
    const std::string& file_;
    // The firstgid each template's tileset got in this map, keyed by the
    // template's full path: a tileset written into the template has no path
    // of its own to find it by, and every object of that template shares it.
    mutable std::unordered_map<std::string, std::uint32_t> firstGids_;
};

} // namespace nimbus
