#pragma once

#include "TmxAttributes.h"
#include "nimbus/tiled/TmxTileLayer.h"

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace nimbus {

// Reads a layer's <data> in any encoding Tiled writes (CSV; base64, raw or
// compressed with zlib, gzip or zstd; <tile> elements) into the layer's tile
// ids and flip bits. The data must hold exactly width x height cells.
class TmxLayerDataReader {
public:
    // `layer` names the layer element in errors; `target` has its size set.
    TmxLayerDataReader(const TmxAttributes& layer, TmxTileLayer& target)
        : layer_(layer), target_(target) {}

    bool read(pugi::xml_node data);
    // The largest tile id read, flag bits left out.
    std::uint32_t largestTileId() const { return largestId_; }

private:
    // `text` ends with a NUL byte, as pugixml's text does.
    bool readCsv(const char* text, std::vector<std::uint32_t>& gids);
    bool readBase64(std::string_view text, std::string_view compression,
                    std::vector<std::uint32_t>& gids) const;
    bool readTileElements(pugi::xml_node data, std::vector<std::uint32_t>& gids) const;
    bool failLength(std::size_t found) const;
    // Takes in the flag bits and the largest tile id of gids read.
    void note(std::uint32_t allBits, std::uint32_t largestId);
    bool summarize(const std::vector<std::uint32_t>& gids);
    // Moves the flag bits of `gids` into the target's flips.
    void splitFlips(std::vector<std::uint32_t>& gids);

    std::size_t cellCount() const;

    const TmxAttributes& layer_;
    TmxTileLayer& target_;
    // Every gid read, or-ed together; the largest tile id among them.
    std::uint32_t allBits_ = 0;
    std::uint32_t largestId_ = 0;
};

} // namespace nimbus
