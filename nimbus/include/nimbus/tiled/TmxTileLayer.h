#pragma once

#include "nimbus/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus {

// A tile layer as the file holds it. Cells run row by row from the top-left
// corner, rows counted downward; a cell of id 0 is empty. Inside group layers
// the offsets, opacity and visibility of the groups are already folded in.
struct TmxTileLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1.0f;
    // Pixels, as written (y down).
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    ValueMap properties;
    // The layer's place among the map's tile and image layers, which is the
    // order they are drawn in.
    int drawOrder = 0;

    // Tile ids without their flag bits, and the TmxGid::FLIP_* bits of each cell.
    std::vector<std::uint32_t> tileIds;
    std::vector<std::uint8_t> tileFlips;

    bool containsCell(int column, int row) const {
        return column >= 0 && row >= 0 && column < width && row < height;
    }
    // 0 for a cell outside the layer.
    std::uint32_t tileIdAt(int column, int row) const;
    std::uint8_t tileFlipsAt(int column, int row) const;
};

} // namespace nimbus
