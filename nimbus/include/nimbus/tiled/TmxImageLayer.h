#pragma once

#include "nimbus/base/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace nimbus {

// An image layer: one picture drawn with its top-left corner at the layer's
// offset. Inside group layers the offsets, opacity and visibility of the
// groups are already folded in.
struct TmxImageLayer {
    std::string name;
    bool visible = true;
    float opacity = 1.0f;
    // Pixels, as written (y down).
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    ValueMap properties;

    // The image as the file names it and its full path; empty for a layer
    // that names no picture (Tiled allows one).
    std::string imageSource;
    std::string imagePath;
    // The colour keyed out of the picture, 0xRRGGBB.
    std::optional<std::uint32_t> transparentColor;

    // The layer's place among the map's tile and image layers, which is the
    // order they are drawn in.
    int drawOrder = 0;
};

} // namespace nimbus
