#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace nimbus::test {

// Picture files made byte by byte, small enough to write in a test: a PNG
// whose header may declare any size, and a few formats that are not PNG.
namespace picture_files {

inline void putBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

inline std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    putBigEndian(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) blocks.
inline std::string zlibStored(const std::string& raw) {
    std::string out = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        for (const std::uint32_t half :
             {static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(~length & 0xffff)}) {
            out.push_back(static_cast<char>(half & 0xff));
            out.push_back(static_cast<char>(half >> 8));
        }
        out += raw.substr(at, length);
        at += length;
    } while (at < raw.size());
    putBigEndian(out, (b << 16) | a);
    return out;
}

inline std::string pngWith(std::uint32_t width, std::uint32_t height, const std::string& idat) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    putBigEndian(ihdr, width);
    putBigEndian(ihdr, height);
    ihdr += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, not interlaced
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", idat);
    putChunk(out, "IEND", "");
    return out;
}

// A whole RGBA picture, every pixel `rgba`.
inline std::string png(std::uint32_t width, std::uint32_t height, std::uint32_t rgba) {
    std::string row(1, '\0'); // no filter
    for (std::uint32_t x = 0; x < width; ++x) {
        putBigEndian(row, rgba);
    }
    std::string raw;
    for (std::uint32_t y = 0; y < height; ++y) {
        raw += row;
    }
    return pngWith(width, height, zlibStored(raw));
}

// A header declaring `width` x `height` with a single row's worth of data
// after it: what a hostile file looks like, a few dozen bytes asking for any
// amount of memory.
inline std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    return pngWith(width, height, zlibStored(std::string(5, '\0')));
}

// A 2 x 2 BMP, 24 bits a pixel, all white.
inline std::string bmp() {
    std::string out = "BM";
    const auto little = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    const std::uint32_t pixelBytes = 2 * 8; // two rows of 6 bytes padded to 8
    little(14 + 40 + pixelBytes, 4);
    little(0, 4);
    little(14 + 40, 4);
    little(40, 4);
    little(2, 4);
    little(2, 4);
    little(1, 2);
    little(24, 2);
    little(0, 4);
    little(pixelBytes, 4);
    little(2835, 4);
    little(2835, 4);
    little(0, 4);
    little(0, 4);
    for (int row = 0; row < 2; ++row) {
        out += std::string(6, '\xff') + std::string(2, '\0');
    }
    return out;
}

// A 1 x 1 GIF.
inline std::string gif() {
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                       "\x00\x00\x00\xff\xff\xff"
                       "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                       "\x02\x02\x44\x01\x00\x3b",
                       35);
}

// The start of a GIMP picture whose canvas has no width.
inline std::string xcfWithoutWidth() {
    std::string out("gimp xcf file\0", 14);
    putBigEndian(out, 0);
    putBigEndian(out, 16);
    putBigEndian(out, 0);
    return out;
}

} // namespace picture_files
} // namespace nimbus::test
