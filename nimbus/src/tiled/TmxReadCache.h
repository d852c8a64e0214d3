#pragma once

#include "nimbus/tiled/TmxObject.h"
#include "nimbus/tiled/TmxTileset.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace nimbus {

// An object template as its .tx file holds it: the object, and the tileset
// its gid counts in (with the firstgid the template gives it) for a tile.
struct TmxTemplate {
    TmxObject object;
    std::optional<TmxTileset> tileset;
};

// What the maps of one stage share, read once for all of them: paths
// resolved relative to a file, external tilesets and templates, each keyed
// by the full path it was found at. Only what read well is kept, so a fault
// is reported again for every map that has it.
struct TmxReadCache {
    // Keyed by the naming file's folder, a NUL byte, and the name as written.
    std::unordered_map<std::string, std::string> resolvedPaths;
    // Their content without a firstGid.
    std::unordered_map<std::string, TmxTileset> tilesets;
    std::unordered_map<std::string, TmxTemplate> templates;
};

} // namespace nimbus
