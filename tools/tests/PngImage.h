#pragma once

#include <cairo.h>
#include <cstdint>
#include <filesystem>

namespace aerilo::assetgen::tests {

// A PNG file decoded by Cairo, for checking sizes and pixels.
class PngImage {
public:
    explicit PngImage(const std::filesystem::path& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngImage() { cairo_surface_destroy(surface_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool valid() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }

    // Share of the pixels in the rectangle that are not fully transparent.
    double coverage(int x, int y, int w, int h) const {
        const int format = cairo_image_surface_get_format(surface_);
        if (format != CAIRO_FORMAT_ARGB32 || w <= 0 || h <= 0) {
            return format == CAIRO_FORMAT_RGB24 ? 1.0 : 0.0;
        }
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        long visible = 0;
        for (int row = y; row < y + h; ++row) {
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
            for (int col = x; col < x + w; ++col) {
                visible += (pixels[col] >> 24) != 0 ? 1 : 0;
            }
        }
        return static_cast<double>(visible) / (static_cast<double>(w) * h);
    }

    // The alpha of pixel (x, y), counted from the top-left corner; 255 for an
    // image without alpha.
    int alpha(int x, int y) const {
        if (cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_ARGB32) {
            return 255;
        }
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        return static_cast<int>(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24);
    }

private:
    cairo_surface_t* surface_;
};

} // namespace aerilo::assetgen::tests
