// A TMX map, optionally followed by an external tileset that every .tsx the
// map names reads; the map is then built into a map node and drawn.

#include "FuzzSupport.h"
#include "nimbus/tiled/TMXLayer.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "nimbus/tiled/TmxFileSource.h"
#include "nimbus/tiled/TmxParser.h"

#include <optional>

namespace {

using namespace aerilo::fuzz;

// Every tileset file is the input's second part; every image is one real
// picture, so tile rectangles are worked out against it.
class FuzzFiles : public nimbus::TmxFileSource {
public:
    std::string_view tileset;

    std::string fullPathForFilename(const std::string& filename) const override {
        return root() + filename;
    }
    std::string fullPathFromRelativeFile(const std::string& filename,
                                         const std::string&) const override {
        return filename.ends_with(".tsx") ? root() + "fuzz.tsx" : root() + "tiles.png";
    }
    bool isFileExist(const std::string&) const override { return true; }
    std::optional<std::vector<std::uint8_t>>
    getDataFromFile(const std::string& fullPath) const override {
        if (!fullPath.ends_with(".tsx")) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(tileset.begin(), tileset.end());
    }
    static std::string root() { return AERILO_FUZZ_TILED_FIXTURES "/"; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLog();
    startDirector(FuzzFiles::root());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [map, tileset] = splitInTwo(textOf(data, size));
    FuzzFiles files;
    files.tileset = tileset;
    std::optional<nimbus::TmxMap> parsed = nimbus::TmxParser(files).parseData(
        std::vector<std::uint8_t>(map.begin(), map.end()), FuzzFiles::root() + "fuzz.tmx");
    if (!parsed) {
        return 0;
    }
    nimbus::TMXTiledMap* node = nimbus::TMXTiledMap::createWithTmxMap(std::move(*parsed));
    if (node) {
        for (nimbus::Node* child : node->getChildren()) {
            if (auto* layer = dynamic_cast<nimbus::TMXLayer*>(child)) {
                layer->getTileAt({0, 0});
                layer->getTileAt({1, 1});
            }
        }
    }
    showFor(node, 1);
    return 0;
}
