#pragma once

#include "atlas/RenderedFrame.h"
#include "common/FontFace.h"

#include <filesystem>
#include <vector>

namespace aerilo::assetgen {

// Every enemy kind's frame (the dragon's first) in a cell over a
// checkerboard, with its hit polygons outlined on top and their vertices
// dotted, captioned with the kind's type name: what kills against what shows.
class HitShapeSheet {
public:
    // `frames` must hold every enemy frame by name; throws when one is missing.
    static void write(const std::vector<const RenderedFrame*>& frames, const FontFace& labelFont,
                      const std::filesystem::path& path);
};

} // namespace aerilo::assetgen
