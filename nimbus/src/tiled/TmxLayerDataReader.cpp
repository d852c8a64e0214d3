#include "TmxLayerDataReader.h"

#include "TmxDecompressor.h"
#include "TmxNumbers.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/io/Base64.h"
#include "nimbus/tiled/TmxGid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace nimbus {

namespace {

// Layer bytes are little-endian gids.
void toHostOrder(std::vector<std::uint32_t>& gids) {
    if constexpr (std::endian::native == std::endian::big) {
        for (std::uint32_t& gid : gids) {
            gid = ((gid & 0xFFu) << 24) | ((gid & 0xFF00u) << 8) | ((gid >> 8) & 0xFF00u) |
                  (gid >> 24);
        }
    }
}

} // namespace

std::size_t TmxLayerDataReader::cellCount() const {
    return static_cast<std::size_t>(target_.width) * static_cast<std::size_t>(target_.height);
}

bool TmxLayerDataReader::read(pugi::xml_node data) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (!data.child("chunk").empty()) {
        return layer_.fail("data in chunks belongs to infinite maps");
    }
    std::vector<std::uint32_t> gids;
    bool ok = false;
    if (encoding == "csv") {
        if (!compression.empty()) {
            return layer_.fail("compression \"%.*s\" needs base64 encoding",
                               static_cast<int>(compression.size()), compression.data());
        }
        ok = readCsv(data.child_value(), gids);
    } else if (encoding.empty()) {
        if (!compression.empty()) {
            return layer_.fail("compression \"%.*s\" needs base64 encoding",
                               static_cast<int>(compression.size()), compression.data());
        }
        ok = readTileElements(data, gids) && summarize(gids);
    } else if (encoding == "base64") {
        ok = readBase64(data.child_value(), compression, gids) && summarize(gids);
    } else {
        return layer_.fail("unknown encoding \"%.*s\"", static_cast<int>(encoding.size()),
                           encoding.data());
    }
    if (!ok) {
        return false;
    }
    splitFlips(gids);
    target_.tileIds = std::move(gids);
    return true;
}

void TmxLayerDataReader::note(std::uint32_t allBits, std::uint32_t largestId) {
    allBits_ |= allBits;
    largestId_ = largestId > largestId_ ? largestId : largestId_;
}

bool TmxLayerDataReader::summarize(const std::vector<std::uint32_t>& gids) {
    // Four running results, so that no step waits on the one before.
    std::uint32_t bits[4] = {};
    std::uint32_t largest[4] = {};
    std::size_t i = 0;
    for (; i + 4 <= gids.size(); i += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            const std::uint32_t gid = gids[i + lane];
            const std::uint32_t id = TmxGid::tileId(gid);
            bits[lane] |= gid;
            largest[lane] = id > largest[lane] ? id : largest[lane];
        }
    }
    for (; i < gids.size(); ++i) {
        bits[0] |= gids[i];
        largest[0] = std::max(largest[0], TmxGid::tileId(gids[i]));
    }
    for (std::size_t lane = 0; lane < 4; ++lane) {
        note(bits[lane], largest[lane]);
    }
    return true;
}

void TmxLayerDataReader::splitFlips(std::vector<std::uint32_t>& gids) {
    // Most layers mirror nothing, and then their flips are all zero.
    target_.tileFlips.assign(gids.size(), 0);
    if ((allBits_ & TmxGid::FLAG_BITS) == 0) {
        return;
    }
    // Eight cells at a time through locals: stores of bytes could alias the
    // gids, which would keep the compiler to one cell at a time.
    std::uint8_t* const flips = target_.tileFlips.data();
    std::uint32_t* const cells = gids.data();
    std::size_t i = 0;
    for (; i + 8 <= gids.size(); i += 8) {
        std::uint32_t eight[8];
        std::uint8_t eightFlips[8];
        std::memcpy(eight, cells + i, sizeof eight);
        for (std::size_t lane = 0; lane < 8; ++lane) {
            eightFlips[lane] = TmxGid::flips(eight[lane]);
            eight[lane] = TmxGid::tileId(eight[lane]);
        }
        std::memcpy(cells + i, eight, sizeof eight);
        std::memcpy(flips + i, eightFlips, sizeof eightFlips);
    }
    for (; i < gids.size(); ++i) {
        flips[i] = TmxGid::flips(cells[i]);
        cells[i] = TmxGid::tileId(cells[i]);
    }
}

namespace {

constexpr bool isXmlSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// "0,0,0,0,0,0,0,0," at `at`, which has 16 bytes to read.
bool isEightEmptyCells(const char* at) {
    static constexpr char EMPTY[] = "0,0,0,0,0,0,0,0,";
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, EMPTY, sizeof pattern);
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::memcpy(&first, at, sizeof first);
    std::memcpy(&second, at + sizeof first, sizeof second);
    return first == pattern && second == pattern;
}

} // namespace

bool TmxLayerDataReader::readCsv(const char* text, std::vector<std::uint32_t>& gids) {
    const std::size_t expected = cellCount();
    gids.assign(expected, 0);
    std::uint32_t* const cells = gids.data();
    std::size_t count = 0;
    // What note() takes in, kept here where the loop can hold it in registers.
    std::uint32_t bits = 0;
    std::uint32_t largest = 0;
    const auto take = [&](std::uint32_t gid) {
        cells[count++] = gid;
        bits |= gid;
        const std::uint32_t id = TmxGid::tileId(gid);
        largest = id > largest ? id : largest;
    };
    const char* at = text;
    // The text ends in a NUL byte, which is neither a digit, a space nor a
    // comma: the scans below stop on it without watching the end.
    const char* const end = text + std::strlen(text);
    // Layers are read by the thousand cells, and this is most of reading a
    // map. Each turn starts where a value may start.
    while (true) {
        // What Tiled writes goes here: empty cells, most of any layer, eight
        // at a time (the cells are zero already), short values followed by a
        // comma, and the spaces between.
        while (true) {
            if (expected - count >= 8 && end - at >= 16 && isEightEmptyCells(at)) {
                count += 8;
                at += 16;
                continue;
            }
            const auto first = static_cast<unsigned char>(*at - '0');
            if (first < 10 && count < expected) {
                std::uint32_t value = first;
                const char* digit = at + 1;
                // Nine digits cannot overflow.
                for (auto next = static_cast<unsigned char>(*digit - '0');
                     next < 10 && digit - at < 9; next = static_cast<unsigned char>(*digit - '0')) {
                    value = value * 10 + next;
                    ++digit;
                }
                if (*digit == ',') {
                    take(value);
                    at = digit + 1;
                    continue;
                }
            }
            if (!isXmlSpace(*at)) {
                break;
            }
            ++at;
        }
        // Anything else, one value with all its checks: the last value,
        // values with spaces before their comma, long or negative ones, faults.
        const char* const start = at;
        std::uint64_t value = 0;
        unsigned digit = 0;
        while ((digit = static_cast<unsigned char>(*at - '0')) < 10 && at - start < 11) {
            value = value * 10 + digit;
            ++at;
        }
        const char* tokenEnd = at;
        const bool plain =
            at != start && value <= 0xFFFFFFFFu && (at == end || *at == ',' || isXmlSpace(*at));
        if (!plain) {
            // Rare: a flagged gid written as a negative number, or a fault.
            while (tokenEnd != end && *tokenEnd != ',' && !isXmlSpace(*tokenEnd)) {
                ++tokenEnd;
            }
        }
        const std::string_view token(start, static_cast<std::size_t>(tokenEnd - start));
        at = tokenEnd;
        while (isXmlSpace(*at)) {
            ++at;
        }
        if (token.empty() && at == end && count == 0) {
            return failLength(0);
        }
        if (count == expected) {
            return layer_.fail("CSV data holds more than the %zu tiles of the layer", expected);
        }
        if (plain) {
            take(static_cast<std::uint32_t>(value));
        } else {
            const std::optional<std::uint32_t> gid = TmxNumbers::parseGid(token);
            if (!gid) {
                return layer_.fail("CSV data has a bad value \"%.*s\" at tile %zu",
                                   static_cast<int>(token.size()), token.data(), count);
            }
            take(*gid);
        }
        if (at == end) {
            break;
        }
        if (*at != ',') {
            return layer_.fail("CSV data has a bad value after tile %zu", count - 1);
        }
        ++at;
    }
    if (count != expected) {
        gids.resize(count);
        return failLength(count);
    }
    note(bits, largest);
    return true;
}

bool TmxLayerDataReader::readBase64(std::string_view text, std::string_view compression,
                                    std::vector<std::uint32_t>& gids) const {
    const bool knownCompression = compression.empty() || compression == "zlib" ||
                                  compression == "gzip" || compression == "zstd";
    if (!knownCompression) {
        return layer_.fail("unknown compression \"%.*s\"", static_cast<int>(compression.size()),
                           compression.data());
    }
    const std::optional<std::string> decoded = Base64::decode(text);
    if (!decoded) {
        return layer_.fail("data is not valid base64");
    }
    const std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(decoded->data()), decoded->size());
    const std::size_t expectedBytes = cellCount() * sizeof(std::uint32_t);
    gids.resize(cellCount());
    if (compression.empty()) {
        if (bytes.size() != expectedBytes) {
            if (bytes.size() % sizeof(std::uint32_t) != 0) {
                return layer_.fail("data holds %zu bytes, not a whole number of tiles",
                                   bytes.size());
            }
            return failLength(bytes.size() / sizeof(std::uint32_t));
        }
        std::memcpy(gids.data(), bytes.data(), expectedBytes);
    } else {
        const std::span<std::uint8_t> output(reinterpret_cast<std::uint8_t*>(gids.data()),
                                             expectedBytes);
        const TmxDecompressor::Result result = compression == "zstd"
                                                   ? TmxDecompressor::zstd(bytes, output)
                                                   : TmxDecompressor::inflate(bytes, output);
        switch (result.outcome) {
        case TmxDecompressor::Outcome::OK:
            break;
        case TmxDecompressor::Outcome::CORRUPT:
            return layer_.fail("%.*s data is corrupt (%s)", static_cast<int>(compression.size()),
                               compression.data(), result.detail.c_str());
        case TmxDecompressor::Outcome::TOO_LONG:
            return layer_.fail("%.*s data unpacks to more than the %zu bytes of the layer's tiles",
                               static_cast<int>(compression.size()), compression.data(),
                               expectedBytes);
        case TmxDecompressor::Outcome::TOO_SHORT:
            if (result.produced % sizeof(std::uint32_t) != 0) {
                return layer_.fail("%.*s data unpacks to %zu bytes, not a whole number of tiles",
                                   static_cast<int>(compression.size()), compression.data(),
                                   result.produced);
            }
            return failLength(result.produced / sizeof(std::uint32_t));
        }
    }
    toHostOrder(gids);
    return true;
}

bool TmxLayerDataReader::readTileElements(pugi::xml_node data,
                                          std::vector<std::uint32_t>& gids) const {
    const std::size_t expected = cellCount();
    gids.reserve(expected);
    for (pugi::xml_node tile : data.children("tile")) {
        if (gids.size() == expected) {
            return layer_.fail("data holds more than the %zu tiles of the layer", expected);
        }
        const pugi::xml_attribute gid = tile.attribute("gid");
        const std::optional<std::uint32_t> value =
            gid.empty() ? std::optional<std::uint32_t>(0) : TmxNumbers::parseGid(gid.value());
        if (!value) {
            return layer_.fail("tile %zu has a bad gid \"%s\"", gids.size(), gid.value());
        }
        gids.push_back(*value);
    }
    if (gids.size() != expected) {
        return failLength(gids.size());
    }
    return true;
}

bool TmxLayerDataReader::failLength(std::size_t found) const {
    return layer_.fail("data holds %zu tiles, expected %d x %d = %zu", found, target_.width,
                       target_.height, cellCount());
}

} // namespace nimbus
