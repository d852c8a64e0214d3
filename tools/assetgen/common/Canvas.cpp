#include "common/Canvas.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace aerilo::assetgen {

namespace {

// Cairo keeps colours premultiplied by alpha in native-endian ARGB words; a
// PNG wants them straight, as RGBA bytes. Rounded as Cairo's own PNG writer
// rounds, so the files show the very pixels they showed when it wrote them.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* surface, int width, int height) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            const auto straight = [alpha](std::uint32_t channel) {
                return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
            };
            out[0] = straight((pixel >> 16) & 0xff);
            out[1] = straight((pixel >> 8) & 0xff);
            out[2] = straight(pixel & 0xff);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return rgba;
}

[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// No object with a destructor lives here, across libpng's longjmp.
bool writeRows(png_structp png, png_infop info, std::FILE* file, int width, int height,
               png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows: the game decodes the atlases at launch and while a
    // stage starts, and unfiltering (Paeth above all) was half of that time.
    // Flat art with wide empty areas packs about as small without filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS ||
        cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " canvas");
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::writePng(const std::filesystem::path& path) const {
    cairo_surface_flush(surface_);
    std::vector<std::uint8_t> rgba = straightRgba(surface_, width_, height_);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = rgba.data() + y * static_cast<std::size_t>(width_) * 4;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::string error = "out of memory";
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngError, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && writeRows(png, info, file.get(), width_, height_, rows.data());
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!written || std::fflush(file.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + error);
    }
}

} // namespace aerilo::assetgen
