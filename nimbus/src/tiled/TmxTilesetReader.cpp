#include "TmxTilesetReader.h"

#include "TmxImageReader.h"
#include "TmxPropertyReader.h"
#include "TmxXmlLoader.h"
#include "nimbus/tiled/TmxGid.h"

#include <vector>

namespace nimbus {

namespace {

// Gids have 28 bits for the tile; the rest are flags.
constexpr std::uint32_t LAST_TILE_ID = ~TmxGid::FLAG_BITS;

} // namespace

std::optional<TmxTileset> TmxTilesetReader::read(pugi::xml_node element) const {
    const TmxAttributes attributes(element, mapPath_);
    TmxTileset tileset;
    if (!attributes.has("firstgid")) {
        attributes.fail("no firstgid");
        return std::nullopt;
    }
    if (!attributes.readGid("firstgid", tileset.firstGid)) {
        return std::nullopt;
    }
    if (tileset.firstGid == 0 || tileset.firstGid > LAST_TILE_ID) {
        attributes.fail("firstgid=\"%s\" is not a gid from 1 to %u",
                        attributes.readText("firstgid").c_str(), LAST_TILE_ID);
        return std::nullopt;
    }
    const std::uint32_t firstGid = tileset.firstGid;
    const bool ok = attributes.has("source") ? readExternal(attributes, tileset)
                                             : readContent(element, mapPath_, tileset);
    if (!ok) {
        return std::nullopt;
    }
    tileset.firstGid = firstGid;
    if (!fitsFromFirstGid(attributes, tileset)) {
        return std::nullopt;
    }
    return tileset;
}

bool TmxTilesetReader::readExternal(const TmxAttributes& reference, TmxTileset& tileset) const {
    const std::string path =
        paths_.resolve(reference, reference.readText("source"), mapPath_, "source");
    if (path.empty()) {
        return false;
    }
    auto& cached = paths_.cache().tilesets;
    if (const auto found = cached.find(path); found != cached.end()) {
        tileset = found->second;
        return true;
    }
    std::optional<std::vector<std::uint8_t>> bytes = paths_.files().getDataFromFile(path);
    if (!bytes) {
        return reference.fail("cannot read tileset file \"%s\"", path.c_str());
    }
    pugi::xml_document document;
    if (!TmxXmlLoader::load(document, *bytes, path, "tileset")) {
        return false;
    }
    tileset.sourcePath = path;
    if (!readContent(document.document_element(), path, tileset)) {
        return false;
    }
    cached.emplace(path, tileset);
    return true;
}

bool TmxTilesetReader::readContent(pugi::xml_node element, const std::string& file,
                                   TmxTileset& tileset) const {
    const TmxAttributes attributes(element, file);
    tileset.name = attributes.readText("name");
    if (!attributes.readInt("tilewidth", tileset.tileWidth, 1) ||
        !attributes.readInt("tileheight", tileset.tileHeight, 1) ||
        !attributes.readInt("spacing", tileset.spacing, 0) ||
        !attributes.readInt("margin", tileset.margin, 0) ||
        !attributes.readInt("columns", tileset.columns, 0) ||
        !attributes.readInt("tilecount", tileset.tileCount, 0)) {
        return false;
    }
    if (tileset.tileWidth == 0 || tileset.tileHeight == 0) {
        return attributes.fail("tilewidth and tileheight are required");
    }
    if (const pugi::xml_node offset = element.child("tileoffset")) {
        const TmxAttributes offsetAttributes(offset, file);
        if (!offsetAttributes.readInt("x", tileset.tileOffsetX) ||
            !offsetAttributes.readInt("y", tileset.tileOffsetY)) {
            return false;
        }
    }
    const pugi::xml_node imageElement = element.child("image");
    if (!imageElement) {
        return attributes.fail("no <image>: tilesets of single images are not supported");
    }
    // Without a tile count the picture's size gives it.
    TmxImage image;
    if (!TmxImageReader(paths_).read(attributes, imageElement, file, !attributes.has("tilecount"),
                                     image)) {
        return false;
    }
    tileset.imageSource = std::move(image.source);
    tileset.imagePath = std::move(image.path);
    tileset.imageWidth = image.width;
    tileset.imageHeight = image.height;
    tileset.transparentColor = image.transparentColor;
    return completeGrid(attributes, tileset) && readTileProperties(element, file, tileset);
}

bool TmxTilesetReader::completeGrid(const TmxAttributes& owner, TmxTileset& tileset) {
    // Older files leave columns and tilecount to be worked out from the image.
    const auto fits = [&](int imageSize, int tileSize) -> std::int64_t {
        const std::int64_t room =
            std::int64_t{imageSize} - 2 * std::int64_t{tileset.margin} + tileset.spacing;
        return room > 0 ? room / (std::int64_t{tileSize} + tileset.spacing) : 0;
    };
    if (tileset.columns == 0 && tileset.imageWidth > 0) {
        tileset.columns = static_cast<int>(fits(tileset.imageWidth, tileset.tileWidth));
    }
    if (!owner.has("tilecount")) {
        const std::int64_t tileCount =
            std::int64_t{tileset.columns} * fits(tileset.imageHeight, tileset.tileHeight);
        if (tileCount > std::int64_t{LAST_TILE_ID}) {
            return owner.fail("the picture holds %lld tiles, more than gids can number",
                              static_cast<long long>(tileCount));
        }
        tileset.tileCount = static_cast<int>(tileCount);
    }
    return true;
}

bool TmxTilesetReader::fitsFromFirstGid(const TmxAttributes& owner, const TmxTileset& tileset) {
    const std::int64_t tileCount = tileset.tileCount;
    if (tileCount > 0 && tileCount - 1 > std::int64_t{LAST_TILE_ID - tileset.firstGid}) {
        return owner.fail("%lld tiles from gid %u run past the last gid %u",
                          static_cast<long long>(tileCount), tileset.firstGid, LAST_TILE_ID);
    }
    return true;
}

bool TmxTilesetReader::readTileProperties(pugi::xml_node element, const std::string& file,
                                          TmxTileset& tileset) const {
    for (pugi::xml_node tile : element.children("tile")) {
        if (tile.child("properties").empty()) {
            continue;
        }
        const TmxAttributes attributes(tile, file);
        if (!attributes.has("id")) {
            return attributes.fail("tile without an id");
        }
        int id = 0;
        if (!attributes.readInt("id", id, 0)) {
            return false;
        }
        if (!TmxPropertyReader::read(tile, file,
                                     tileset.tileProperties[static_cast<std::uint32_t>(id)])) {
            return false;
        }
    }
    return true;
}

} // namespace nimbus
