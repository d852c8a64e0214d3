#pragma once

#include "TmxPathResolver.h"
#include "nimbus/tiled/TmxMap.h"

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace nimbus {

// Reads a <map> element: its attributes, tilesets and layers, group layers
// flattened into the map's lists as if their layers stood at the top.
class TmxMapReader {
public:
    TmxMapReader(const TmxPathResolver& paths, const std::string& file)
        : paths_(paths), file_(file) {}

    bool read(pugi::xml_node root, TmxMap& map);

private:
    // What a group layer hands down to the layers inside it.
    struct Inherited {
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float opacity = 1.0f;
        bool visible = true;
        int depth = 0;
    };

    bool readLayers(pugi::xml_node parent, const Inherited& from, TmxMap& map);
    bool readGroup(pugi::xml_node element, const Inherited& from, TmxMap& map);
    bool readTileLayer(pugi::xml_node element, const TmxMap& map, TmxTileLayer& layer);
    bool readImageLayer(pugi::xml_node element, TmxImageLayer& layer) const;

    // Reads a layer's own offsets, opacity and visibility and folds `from` in.
    template <typename Layer>
    bool readPlacement(const class TmxAttributes& attributes, const Inherited& from,
                       Layer& layer) const;

    const TmxPathResolver& paths_;
    const std::string& file_;
    // Cells of the tile layers read so far, and the largest tile id of each.
    std::int64_t mapCells_ = 0;
    std::vector<std::uint32_t> largestTileIds_;
    int nextDrawOrder_ = 0;
};

} // namespace nimbus
