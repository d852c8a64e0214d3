#pragma once

#include "atlas/RenderedFrame.h"
#include "common/FontFace.h"

#include <filesystem>
#include <vector>

namespace aerilo::assetgen {

// Every frame on one picture, scaled into equal cells over a checkerboard and
// captioned with its name, so the whole art can be judged at a glance.
class ContactSheet {
public:
    static void write(const std::vector<const RenderedFrame*>& frames, const FontFace& labelFont,
                      const std::filesystem::path& path);

    // The grey checkerboard a cell's frame is shown over, so transparent
    // parts show as such.
    static void checkerboard(cairo_t* cr, double x, double y, double size);
};

} // namespace aerilo::assetgen
