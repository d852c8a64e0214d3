#include "TmxLayerDataReader.h"

#include "TmxDecompressor.h"
#include "TmxNumbers.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/io/Base64.h"
#include "nimbus/tiled/TmxGid.h"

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
    const std::string encoding = data.attribute("encoding").value();
    const std::string compression = data.attribute("compression").value();
    if (!data.child("chunk").empty()) {
        return layer_.fail("data in chunks belongs to infinite maps");
    }
    std::vector<std::uint32_t> gids;
    bool ok = false;
    if (encoding == "csv" || encoding.empty()) {
        if (!compression.empty()) {
            return layer_.fail("compression \"%s\" needs base64 encoding", compression.c_str());
        }
        ok = encoding.empty() ? readTileElements(data, gids) : readCsv(data.child_value(), gids);
    } else if (encoding == "base64") {
        ok = readBase64(data.child_value(), compression, gids);
    } else {
        return layer_.fail("unknown encoding \"%s\"", encoding.c_str());
    }
    if (!ok) {
        return false;
    }
    target_.tileFlips.resize(gids.size());
    for (std::size_t i = 0; i < gids.size(); ++i) {
        target_.tileFlips[i] = TmxGid::flips(gids[i]);
        gids[i] = TmxGid::tileId(gids[i]);
    }
    target_.tileIds = std::move(gids);
    return true;
}

namespace {

constexpr bool isXmlSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

bool TmxLayerDataReader::readCsv(std::string_view text, std::vector<std::uint32_t>& gids) const {
    const std::size_t expected = cellCount();
    gids.resize(expected);
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    // One pass, a character at a time, digits added up as they come: the
    // maps' layers are read by the thousand cells, and this is most of
    // reading a map.
    while (true) {
        while (at != end && isXmlSpace(*at)) {
            ++at;
        }
        const char* const start = at;
        std::uint64_t value = 0;
        while (at != end && static_cast<unsigned char>(*at - '0') < 10 && at - start < 11) {
            value = value * 10 + static_cast<unsigned>(*at - '0');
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
        while (at != end && isXmlSpace(*at)) {
            ++at;
        }
        if (token.empty() && at == end && count == 0) {
            return failLength(0);
        }
        if (count == expected) {
            return layer_.fail("CSV data holds more than the %zu tiles of the layer", expected);
        }
        if (plain) {
            gids[count++] = static_cast<std::uint32_t>(value);
        } else {
            const std::optional<std::uint32_t> gid = TmxNumbers::parseGid(token);
            if (!gid) {
                return layer_.fail("CSV data has a bad value \"%.*s\" at tile %zu",
                                   static_cast<int>(token.size()), token.data(), count);
            }
            gids[count++] = *gid;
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
    return true;
}

bool TmxLayerDataReader::readBase64(std::string_view text, const std::string& compression,
                                    std::vector<std::uint32_t>& gids) const {
    const bool knownCompression = compression.empty() || compression == "zlib" ||
                                  compression == "gzip" || compression == "zstd";
    if (!knownCompression) {
        return layer_.fail("unknown compression \"%s\"", compression.c_str());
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
            return layer_.fail("%s data is corrupt (%s)", compression.c_str(),
                               result.detail.c_str());
        case TmxDecompressor::Outcome::TOO_LONG:
            return layer_.fail("%s data unpacks to more than the %zu bytes of the layer's tiles",
                               compression.c_str(), expectedBytes);
        case TmxDecompressor::Outcome::TOO_SHORT:
            if (result.produced % sizeof(std::uint32_t) != 0) {
                return layer_.fail("%s data unpacks to %zu bytes, not a whole number of tiles",
                                   compression.c_str(), result.produced);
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
