#pragma once

#include "nimbus/base/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nimbus {

// A drawn frame read back from a renderer: 8-bit RGBA, rows top to bottom, the
// way Texture2D keeps its pixels. Empty when nothing could be read.
class FrameImage {
public:
    FrameImage() = default;
    FrameImage(int width, int height, std::vector<std::uint8_t> rgba);

    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }

    // A frame pixel, origin top-left. Transparent black outside the image.
    Color4B pixelAt(int x, int y) const;

    // Writes a PNG through "<path>.partial", created afresh, renamed over
    // `path`, so no reader ever finds half a picture. Only a regular file at
    // `path` is replaced: a link, a folder, a pipe or a device is refused.
    // False, with a logged error, on failure.
    bool writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace nimbus
