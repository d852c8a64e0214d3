#include "nimbus/tiled/TmxParser.h"

#include "TmxAttributes.h"
#include "TmxGidChecker.h"
#include "TmxLayerDataReader.h"
#include "TmxLogTag.h"
#include "TmxObjectGroupReader.h"
#include "TmxPropertyReader.h"
#include "TmxTilesetReader.h"
#include "TmxXmlLoader.h"
#include "nimbus/base/Log.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace nimbus {

namespace {

// 16 M cells (64 MB of gids a layer): far beyond any stage, and a bound on what
// a forged width and height can make us allocate.
constexpr std::int64_t MAX_LAYER_CELLS = std::int64_t{1} << 24;
// The same for all layers together: without it a small file of many
// compressed layers could still unpack to gigabytes. Every cell unpacks to 4
// bytes, so this also bounds what compressed data may unpack to.
constexpr std::int64_t MAX_MAP_CELLS = std::int64_t{1} << 24;
constexpr std::int64_t BYTES_PER_CELL = 4;

bool readMapAttributes(const TmxAttributes& attributes, TmxMap& map) {
    const std::string orientation = attributes.readText("orientation");
    if (!orientation.empty() && orientation != "orthogonal") {
        return attributes.fail("orientation \"%s\" is not supported, only orthogonal",
                               orientation.c_str());
    }
    bool infinite = false;
    if (!attributes.readFlag("infinite", infinite)) {
        return false;
    }
    if (infinite) {
        return attributes.fail("infinite maps are not supported");
    }
    if (!attributes.readInt("width", map.width, 1) ||
        !attributes.readInt("height", map.height, 1) ||
        !attributes.readInt("tilewidth", map.tileWidth, 1) ||
        !attributes.readInt("tileheight", map.tileHeight, 1)) {
        return false;
    }
    if (map.width == 0 || map.height == 0 || map.tileWidth == 0 || map.tileHeight == 0) {
        return attributes.fail("width, height, tilewidth and tileheight are required");
    }
    // Pixel sizes are ints; keep them from overflowing.
    constexpr std::int64_t maxPixels = std::numeric_limits<int>::max();
    if (std::int64_t{map.width} * map.tileWidth > maxPixels ||
        std::int64_t{map.height} * map.tileHeight > maxPixels) {
        return attributes.fail("%d x %d tiles of %d x %d pixels is too large", map.width,
                               map.height, map.tileWidth, map.tileHeight);
    }
    return true;
}

// `mapCells` counts the cells of the layers read so far.
bool readTileLayer(pugi::xml_node element, const TmxMap& map, const std::string& file,
                   std::int64_t& mapCells, TmxTileLayer& layer) {
    const TmxAttributes attributes(element, file);
    layer.name = attributes.readText("name");
    layer.width = map.width;
    layer.height = map.height;
    if (!attributes.readInt("width", layer.width, 1) ||
        !attributes.readInt("height", layer.height, 1) ||
        !attributes.readFlag("visible", layer.visible) ||
        !attributes.readFloat("opacity", layer.opacity) ||
        !attributes.readFloat("offsetx", layer.offsetX) ||
        !attributes.readFloat("offsety", layer.offsetY) ||
        !TmxPropertyReader::read(element, file, layer.properties)) {
        return false;
    }
    if (std::int64_t{layer.width} * layer.height > MAX_LAYER_CELLS) {
        return attributes.fail("%d x %d tiles is more than the %lld a layer may hold", layer.width,
                               layer.height, static_cast<long long>(MAX_LAYER_CELLS));
    }
    const std::int64_t cells = std::int64_t{layer.width} * layer.height;
    if (mapCells + cells > MAX_MAP_CELLS) {
        return attributes.fail("%d x %d tiles take the map's layers past the %lld tiles "
                               "(%lld MB of tile data) a map may hold",
                               layer.width, layer.height, static_cast<long long>(MAX_MAP_CELLS),
                               static_cast<long long>(MAX_MAP_CELLS * BYTES_PER_CELL >> 20));
    }
    mapCells += cells;
    const pugi::xml_node data = element.child("data");
    if (!data) {
        return attributes.fail("no <data>");
    }
    return TmxLayerDataReader(attributes, layer).read(data);
}

class MapReader {
public:
    MapReader(const TmxFileSource& files, const std::string& file) : files_(files), file_(file) {}

    bool read(pugi::xml_node root, TmxMap& map) const {
        const TmxAttributes attributes(root, file_);
        if (!readMapAttributes(attributes, map) ||
            !TmxPropertyReader::read(root, file_, map.properties)) {
            return false;
        }
        const TmxTilesetReader tilesets(files_, file_);
        const TmxObjectGroupReader objectGroups(file_);
        std::int64_t mapCells = 0;
        for (pugi::xml_node child : root.children()) {
            const std::string_view name = child.name();
            if (name == "tileset") {
                std::optional<TmxTileset> tileset = tilesets.read(child);
                if (!tileset) {
                    return false;
                }
                map.tilesets.push_back(std::move(*tileset));
            } else if (name == "layer") {
                if (!readTileLayer(child, map, file_, mapCells, map.tileLayers.emplace_back())) {
                    return false;
                }
            } else if (name == "objectgroup") {
                std::optional<TmxObjectGroup> group = objectGroups.read(child);
                if (!group) {
                    return false;
                }
                map.objectGroups.push_back(std::move(*group));
            } else if (name == "group" || name == "imagelayer") {
                NIMBUS_LOG_WARN(TMX_LOG_TAG, "%s: %s is not read", file_.c_str(),
                                TmxAttributes::describe(child).c_str());
            }
        }
        std::stable_sort(
            map.tilesets.begin(), map.tilesets.end(),
            [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
        return TmxGidChecker::check(map, file_);
    }

private:
    const TmxFileSource& files_;
    const std::string& file_;
};

} // namespace

std::optional<TmxMap> TmxParser::parseFile(const std::string& filename) const {
    const std::string path = files_.fullPathForFilename(filename);
    if (path.empty()) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG, "map \"%s\" not found in the resources", filename.c_str());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = files_.getDataFromFile(path);
    if (!bytes) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG, "%s: cannot read the map file", path.c_str());
        return std::nullopt;
    }
    return parseData(std::move(*bytes), path);
}

std::optional<TmxMap> TmxParser::parseString(const std::string& xml,
                                             const std::string& mapPath) const {
    std::vector<std::uint8_t> bytes(xml.size());
    if (!xml.empty()) {
        std::memcpy(bytes.data(), xml.data(), xml.size());
    }
    return parseData(std::move(bytes), mapPath);
}

std::optional<TmxMap> TmxParser::parseData(std::vector<std::uint8_t> xml,
                                           const std::string& mapPath) const {
    pugi::xml_document document;
    if (!TmxXmlLoader::load(document, xml, mapPath, "map")) {
        return std::nullopt;
    }
    TmxMap map;
    map.path = mapPath;
    if (!MapReader(files_, mapPath).read(document.document_element(), map)) {
        return std::nullopt;
    }
    return map;
}

} // namespace nimbus
