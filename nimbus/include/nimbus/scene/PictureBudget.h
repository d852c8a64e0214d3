#pragma once

#include <cstdint>
#include <string>

namespace nimbus {

// How big a picture read from a file may be once decoded. A file of a few
// dozen bytes can declare any size, so every picture (an atlas, a font's
// page, a particle, a tileset, an image layer) is checked from its header,
// before a single pixel is allocated; one that is too big is left out.
struct PictureBudget {
    // The widest and the tallest a picture may be: 4096 x 4096 RGBA is
    // 64 MiB, and as big as a texture goes on the phones the game runs on.
    static constexpr int MAX_SIDE = 4096;
    // All the pictures one map decodes together: two of the biggest. A
    // picture the map shares with the texture cache counts once however often
    // the map names it; one keyed for a transparent colour is a copy of its
    // own, counted each time.
    static constexpr std::int64_t MAX_MAP_PIXELS =
        2 * static_cast<std::int64_t>(MAX_SIDE) * MAX_SIDE;

    // True when a picture declaring `width` x `height` may be decoded;
    // otherwise false, with one logged line naming `path`, the size it
    // declares and the limit.
    static bool admits(const std::string& path, std::int64_t width, std::int64_t height);
};

} // namespace nimbus
