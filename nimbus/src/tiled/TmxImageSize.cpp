#include "TmxImageSize.h"

#include <cstring>
#include <limits>

namespace nimbus {

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool startsWith(std::span<const std::uint8_t> bytes, const char* magic, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

std::optional<TmxImageSize::Size> sized(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() ||
        height > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return TmxImageSize::Size{static_cast<int>(width), static_cast<int>(height)};
}

// The first start-of-frame segment holds the size; the segments before it
// say how long they are.
std::optional<TmxImageSize::Size> jpegSize(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<TmxImageSize::Size> TmxImageSize::read(std::span<const std::uint8_t> file) {
    if (startsWith(file, "\x89PNG\r\n\x1a\n", 8)) {
        if (file.size() < 24 || std::memcmp(file.data() + 12, "IHDR", 4) != 0) {
            return std::nullopt;
        }
        return sized(bigEndian(file, 16, 4), bigEndian(file, 20, 4));
    }
    if (startsWith(file, "GIF87a", 6) || startsWith(file, "GIF89a", 6)) {
        if (file.size() < 10) {
            return std::nullopt;
        }
        return sized(littleEndian(file, 6, 2), littleEndian(file, 8, 2));
    }
    if (startsWith(file, "BM", 2)) {
        if (file.size() < 26) {
            return std::nullopt;
        }
        // Rows run upward when the height is positive, downward when negative.
        const auto height = static_cast<std::int32_t>(littleEndian(file, 22, 4));
        return sized(static_cast<std::int32_t>(littleEndian(file, 18, 4)),
                     height < 0 ? -std::int64_t{height} : std::int64_t{height});
    }
    if (startsWith(file, "\xFF\xD8", 2)) {
        return jpegSize(file);
    }
    return std::nullopt;
}

} // namespace nimbus
