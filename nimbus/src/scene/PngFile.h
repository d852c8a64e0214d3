#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nimbus::png_file {

// Reading and writing PNG files through libpng directly: pixels are decoded
// straight into 8-bit RGBA rows (top to bottom, straight alpha), with no
// surface in between to convert or copy. Every function may run on any
// thread; errors are logged.

struct Size {
    int width = 0;
    int height = 0;
};

// The size in the file's header, without decoding its pixels. Nothing when
// the file does not start with PNG's signature (whatever it is called), its
// header is broken, or the size is beyond the PictureBudget.
std::optional<Size> readSize(const std::string& path);

// The whole image as RGBA rows; nothing when the file cannot be read, its
// header no longer declares `expected`, its size is beyond the PictureBudget
// (checked before a pixel is allocated) or memory runs out.
std::optional<std::vector<std::uint8_t>> decode(const std::string& path, Size expected);

// RGBA rows encoded as a PNG into `encoded`, which it replaces, at zlib's
// fastest setting (a frame saved in a few milliseconds, not a hundred), for
// the caller to write as it must; empty and false when libpng fails or
// memory runs out.
bool write(std::vector<std::uint8_t>& encoded, int width, int height, const std::uint8_t* rgba);

} // namespace nimbus::png_file
