#pragma once

#include "TmxAttributes.h"
#include "TmxPathResolver.h"
#include "nimbus/tiled/TmxTileset.h"

#include <optional>
#include <pugixml.hpp>
#include <string>

namespace nimbus {

// Reads a map's or a template's <tileset>: embedded, or in the .tsx file it
// names, which is read once for all the maps read with the same cache. Paths
// are taken relative to the file that names them and must stay inside the
// resources root; the image must exist.
class TmxTilesetReader {
public:
    // `file` holds the <tileset> elements to read.
    TmxTilesetReader(const TmxPathResolver& paths, const std::string& file)
        : paths_(paths), mapPath_(file) {}

    std::optional<TmxTileset> read(pugi::xml_node element) const;

private:
    bool readExternal(const TmxAttributes& reference, TmxTileset& tileset) const;
    // The tileset element's own content; `file` is the one that holds it.
    bool readContent(pugi::xml_node element, const std::string& file, TmxTileset& tileset) const;
    bool readTileProperties(pugi::xml_node element, const std::string& file,
                            TmxTileset& tileset) const;
    static bool completeGrid(const TmxAttributes& owner, TmxTileset& tileset);
    // Its last tile must still have a gid.
    static bool fitsFromFirstGid(const TmxAttributes& owner, const TmxTileset& tileset);

    const TmxPathResolver& paths_;
    const std::string& mapPath_;
};

} // namespace nimbus
