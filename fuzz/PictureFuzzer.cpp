// A picture file, loaded the ways the game loads one: as an atlas's page
// through the texture cache, and as a map's pictures, a tileset's keyed for a
// transparent colour and an image layer's shared with the cache. Every
// picture that loads is decoded.

#include "FuzzSupport.h"
#include "nimbus/scene/TextureCache.h"
#include "nimbus/tiled/TMXTiledMap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

using namespace aerilo::fuzz;

constexpr const char* PICTURE = "picture.png";
constexpr const char* MAP = "picture.tmx";

constexpr const char* MAP_TEXT = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="2" height="1" tilewidth="8" tileheight="8" infinite="0">
 <tileset firstgid="1" name="tiles" tilewidth="8" tileheight="8" tilecount="1" columns="1">
  <image source="picture.png" trans="ff00ff" width="8" height="8"/>
 </tileset>
 <layer id="1" name="ground" width="2" height="1"><data encoding="csv">1,0</data></layer>
 <imagelayer id="2" name="sky"><image source="picture.png"/></imagelayer>
</map>
)";

// A folder of this run's own holding the map and, each input, the picture.
std::filesystem::path& folder() {
    static std::filesystem::path path;
    return path;
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
}

void write(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLog();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "aerilo-fuzz-picture-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder() = pattern;
    std::atexit(removeFolder);
    const std::string map = MAP_TEXT;
    write(folder() / MAP, reinterpret_cast<const std::uint8_t*>(map.data()), map.size());
    startDirector(folder().string() + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    write(folder() / PICTURE, data, size);
    nimbus::TextureCache& cache = nimbus::TextureCache::getInstance();
    if (nimbus::Texture2D* page = cache.addImage(PICTURE)) {
        page->getPixels();
    }
    cache.removeAllTextures();

    nimbus::TMXTiledMap* map = nimbus::TMXTiledMap::create(MAP);
    if (nimbus::Texture2D* shared = cache.getTextureForKey(PICTURE)) {
        shared->getPixels();
    }
    showFor(map, 1);
    cache.removeAllTextures();
    return 0;
}
