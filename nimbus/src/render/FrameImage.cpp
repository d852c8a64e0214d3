#include "nimbus/render/FrameImage.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/AtomicFileWriter.h"
#include "scene/PngFile.h"

namespace nimbus {

namespace {

constexpr const char* TAG = "nimbus";

// Beside a name the user chose; not synced to disk, since a lost picture is
// simply taken again and a sync would cost the frame that saves it.
constexpr AtomicFileWriter::Rules PICTURE_RULES{
    ".partial", AtomicFileWriter::Leftover::ONLY_A_FILE_REMOVED, false};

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
    std::vector<std::uint8_t> encoded;
    if (!png_file::write(encoded, width_, height_, pixels_.data())) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s'", path.c_str());
        return false;
    }
    std::string failure;
    const std::string_view bytes(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    if (!AtomicFileWriter::write(path, bytes, failure, PICTURE_RULES)) {
        NIMBUS_LOG_ERROR(TAG, "%s", failure.c_str());
        return false;
    }
    return true;
}

} // namespace nimbus
