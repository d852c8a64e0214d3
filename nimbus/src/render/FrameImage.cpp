#include "nimbus/render/FrameImage.h"

#include "nimbus/base/Log.h"
#include "scene/PngFile.h"

#include <filesystem>
#include <system_error>

namespace nimbus {

namespace {
constexpr const char* TAG = "nimbus";
} // namespace

FrameImage::FrameImage(int width, int height, std::vector<std::uint8_t> rgba) {
    const bool valid =
        width > 0 && height > 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (valid) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
}

Color4B FrameImage::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(x)) *
                           4;
    return Color4B(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

bool FrameImage::writePng(const std::string& path) const {
    if (isEmpty()) {
        NIMBUS_LOG_ERROR(TAG, "no picture to write to '%s'", path.c_str());
        return false;
    }
    const std::string partial = path + ".partial";
    const bool saved = png_file::write(partial, width_, height_, pixels_.data());
    std::error_code error;
    if (!saved) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s'", path.c_str());
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s': %s", path.c_str(), error.message().c_str());
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

} // namespace nimbus
