#pragma once

#include <cairo.h>
#include <filesystem>

namespace aerilo::assetgen {

// An ARGB32 Cairo surface with its drawing context, owned together.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* context() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Writes the surface as PNG, unfiltered, for quick decoding; throws on
    // failure. No time stamp is written, so equal pixels give equal files.
    void writePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace aerilo::assetgen
