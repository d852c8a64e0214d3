#include "TmxMapReader.h"

#include "TmxAttributes.h"
#include "TmxGidChecker.h"
#include "TmxImageReader.h"
#include "TmxLayerDataReader.h"
#include "TmxObjectGroupReader.h"
#include "TmxPropertyReader.h"
#include "TmxTemplateReader.h"
#include "TmxTilesetReader.h"

#include <algorithm>
#include <limits>
#include <string_view>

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
// Groups nest; a bound keeps a hostile file from running the reader out of stack.
constexpr int MAX_GROUP_DEPTH = 32;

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

} // namespace

bool TmxMapReader::read(pugi::xml_node root, TmxMap& map) {
    // One look over the top: the map's properties, and room for its layers
    // (those in groups make room as they come), which are heavy to move.
    pugi::xml_node properties;
    std::size_t tileLayers = 0;
    std::size_t objectGroups = 0;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        const char* const name = child.name();
        if (isNamed(name, "layer")) {
            ++tileLayers;
        } else if (isNamed(name, "objectgroup")) {
            ++objectGroups;
        } else if (!properties && isNamed(name, "properties")) {
            properties = child;
        }
    }
    map.tileLayers.reserve(tileLayers);
    map.objectGroups.reserve(objectGroups);
    largestTileIds_.reserve(tileLayers);
    const TmxAttributes attributes(root, file_);
    if (!readMapAttributes(attributes, map) ||
        !TmxPropertyReader::readList(properties, file_, map.properties)) {
        return false;
    }
    const TmxTilesetReader tilesets(paths_, file_);
    for (pugi::xml_node child : root.children("tileset")) {
        std::optional<TmxTileset> tileset = tilesets.read(child);
        if (!tileset) {
            return false;
        }
        map.tilesets.push_back(std::move(*tileset));
    }
    if (!readLayers(root, Inherited{}, map)) {
        return false;
    }
    std::stable_sort(
        map.tilesets.begin(), map.tilesets.end(),
        [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    return TmxGidChecker::check(map, file_, largestTileIds_);
}

template <typename Layer>
bool TmxMapReader::readPlacement(const TmxAttributes& attributes, const Inherited& from,
                                 Layer& layer) const {
    if (!attributes.readFlag("visible", layer.visible) ||
        !attributes.readFloat("opacity", layer.opacity) ||
        !attributes.readFloat("offsetx", layer.offsetX) ||
        !attributes.readFloat("offsety", layer.offsetY)) {
        return false;
    }
    layer.visible = layer.visible && from.visible;
    layer.opacity *= from.opacity;
    layer.offsetX += from.offsetX;
    layer.offsetY += from.offsetY;
    return true;
}

bool TmxMapReader::readLayers(pugi::xml_node parent, const Inherited& from, TmxMap& map) {
    const TmxTemplateReader templates(paths_, map, file_);
    const TmxObjectGroupReader objectGroups(templates, file_);
    for (pugi::xml_node child : parent.children()) {
        const std::string_view name = child.name();
        if (name == "layer") {
            TmxTileLayer& layer = map.tileLayers.emplace_back();
            if (!readTileLayer(child, map, layer) ||
                !readPlacement(TmxAttributes(child, file_), from, layer)) {
                return false;
            }
            layer.drawOrder = nextDrawOrder_++;
        } else if (name == "imagelayer") {
            TmxImageLayer& layer = map.imageLayers.emplace_back();
            if (!readImageLayer(child, layer) ||
                !readPlacement(TmxAttributes(child, file_), from, layer)) {
                return false;
            }
            layer.drawOrder = nextDrawOrder_++;
        } else if (name == "objectgroup") {
            std::optional<TmxObjectGroup> group = objectGroups.read(child);
            if (!group || !readPlacement(TmxAttributes(child, file_), from, *group)) {
                return false;
            }
            map.objectGroups.push_back(std::move(*group));
        } else if (name == "group") {
            if (!readGroup(child, from, map)) {
                return false;
            }
        }
    }
    return true;
}

bool TmxMapReader::readGroup(pugi::xml_node element, const Inherited& from, TmxMap& map) {
    const TmxAttributes attributes(element, file_);
    if (from.depth == MAX_GROUP_DEPTH) {
        return attributes.fail("group layers nested deeper than %d", MAX_GROUP_DEPTH);
    }
    Inherited group;
    if (!readPlacement(attributes, from, group)) {
        return false;
    }
    group.depth = from.depth + 1;
    return readLayers(element, group, map);
}

bool TmxMapReader::readTileLayer(pugi::xml_node element, const TmxMap& map, TmxTileLayer& layer) {
    const TmxAttributes attributes(element, file_);
    layer.name = attributes.readText("name");
    layer.width = map.width;
    layer.height = map.height;
    if (!attributes.readInt("width", layer.width, 1) ||
        !attributes.readInt("height", layer.height, 1) ||
        !TmxPropertyReader::read(element, file_, layer.properties)) {
        return false;
    }
    if (std::int64_t{layer.width} * layer.height > MAX_LAYER_CELLS) {
        return attributes.fail("%d x %d tiles is more than the %lld a layer may hold", layer.width,
                               layer.height, static_cast<long long>(MAX_LAYER_CELLS));
    }
    const std::int64_t cells = std::int64_t{layer.width} * layer.height;
    if (mapCells_ + cells > MAX_MAP_CELLS) {
        return attributes.fail("%d x %d tiles take the map's layers past the %lld tiles "
                               "(%lld MB of tile data) a map may hold",
                               layer.width, layer.height, static_cast<long long>(MAX_MAP_CELLS),
                               static_cast<long long>(MAX_MAP_CELLS * BYTES_PER_CELL >> 20));
    }
    mapCells_ += cells;
    const pugi::xml_node data = element.child("data");
    if (!data) {
        return attributes.fail("no <data>");
    }
    TmxLayerDataReader reader(attributes, layer);
    if (!reader.read(data)) {
        return false;
    }
    largestTileIds_.push_back(reader.largestTileId());
    return true;
}

bool TmxMapReader::readImageLayer(pugi::xml_node element, TmxImageLayer& layer) const {
    const TmxAttributes attributes(element, file_);
    layer.name = attributes.readText("name");
    if (!TmxPropertyReader::read(element, file_, layer.properties)) {
        return false;
    }
    // Tiled lets a designer leave the picture out for a while.
    const pugi::xml_node imageElement = element.child("image");
    if (!imageElement || imageElement.attribute("source").value()[0] == '\0') {
        return true;
    }
    TmxImage image;
    if (!TmxImageReader(paths_).read(attributes, imageElement, file_, false, image)) {
        return false;
    }
    layer.imageSource = std::move(image.source);
    layer.imagePath = std::move(image.path);
    layer.transparentColor = image.transparentColor;
    return true;
}

} // namespace nimbus
