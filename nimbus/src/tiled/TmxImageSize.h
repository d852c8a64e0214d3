#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace nimbus {

// The size in pixels a picture file states in its header (PNG, GIF, BMP or
// JPEG), read without decoding it: older tilesets leave the size out of
// their <image>, and the tile count follows from it.
class TmxImageSize {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // Nothing for another format or a header cut short.
    static std::optional<Size> read(std::span<const std::uint8_t> file);
};

} // namespace nimbus
