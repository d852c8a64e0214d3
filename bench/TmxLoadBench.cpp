// Loading a stage's maps through the TMX reader against pugixml's bare parse
// of the same bytes, which is the floor: stage 1 as the game ships it (six
// CSV maps sharing one external tileset), and a made-up stage of nine maps
// of 120 x 12 tiles, two zlib tile layers and forty objects each.
//
// A stage is read through one parser, which reads the shared tileset once;
// "ParserPerMap" reads each map with a parser of its own, as
// TMXTiledMap::create(name) does. "AsTheGameLoadsIt" finds and reads stage 1
// the way the stage layer does, along the game's search paths.
#include "nimbus/io/FileUtils.h"
#include "nimbus/tiled/TmxObjectValueMap.h"
#include "nimbus/tiled/TmxParser.h"
#include "support/StageMapFixture.h"
#include "support/TempDirectory.h"
#include "support/TmxParseEach.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::StageMapFixture;

constexpr int MAP_COUNT = StageMapFixture::MAP_COUNT;

// The made-up stage on disk for the whole run, removed at exit; the file
// service rooted in its folder (stage 1 moves it).
const StageMapFixture& madeUpStage() {
    static const StageMapFixture fixture("tmx-load-bench", StageMapFixture::Encoding::ZLIB,
                                         {"block", "thorny_path"});
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    files.setResourceRoot(std::filesystem::path(fixture.paths().front()).parent_path().string());
    files.setSearchPaths({""});
    return fixture;
}

// Stage 1 in the resources tree the build lays out, read as the game finds it.
class StageOne {
public:
    static const StageOne& get() {
        static const StageOne stage;
        return stage;
    }

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& paths() const { return paths_; }
    const std::vector<std::string>& bytes() const { return bytes_; }

    // Root the file service in the resources tree (the made-up stage moves
    // it), with the saves in a folder of their own as the game's host has them.
    void use() const {
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        files.setResourceRoot(AERILO_RESOURCES_DIR);
        files.setSearchPaths({"stage"});
        files.setWritablePath(saves_.path().string());
    }

private:
    StageOne() {
        use();
        nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
        for (int i = 0; i < 9; ++i) {
            const std::string name = "stage1_" + std::to_string(i) + ".tmx";
            if (!files.isFileExist(name)) {
                break;
            }
            names_.push_back(name);
            paths_.push_back(files.fullPathForFilename(name));
            bytes_.push_back(files.getStringFromFile(name).value_or(""));
        }
    }

    nimbus::test::TempDirectory saves_{"tmx-load-bench-saves"};
    std::vector<std::string> names_;
    std::vector<std::string> paths_;
    std::vector<std::string> bytes_;
};

void BM_StageOneThroughOneParser(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    stage.use();
    for (auto _ : state) {
        if (!bench::parseEach(state, nimbus::TmxParser(), stage.names())) {
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOneThroughOneParser)->Unit(benchmark::kMicrosecond);

void BM_StageOneParserPerMap(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    stage.use();
    for (auto _ : state) {
        for (const std::string& name : stage.names()) {
            if (!bench::parseEach(state, nimbus::TmxParser(), {name})) {
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOneParserPerMap)->Unit(benchmark::kMicrosecond);

// The same bytes already in memory: the reader without finding and reading
// the map files.
void BM_StageOneInMemory(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    stage.use();
    for (auto _ : state) {
        const nimbus::TmxParser parser;
        for (std::size_t i = 0; i < stage.bytes().size(); ++i) {
            std::optional<nimbus::TmxMap> map =
                parser.parseString(stage.bytes()[i], stage.paths()[i]);
            if (!map) {
                state.SkipWithError("a map did not load");
                return;
            }
            benchmark::DoNotOptimize(map);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOneInMemory)->Unit(benchmark::kMicrosecond);

// The game's search paths in the game's order: the stage folder comes last,
// so every map name is first looked for in the five folders before it.
const std::vector<std::string>& gameSearchPaths() {
    static const std::vector<std::string> paths = {"particle", "images", "data",
                                                   "fonts",    "sounds", "stage"};
    return paths;
}

// The resources tree as the game's host sets it up, along the game's search paths.
void useAsTheGame() {
    StageOne::get().use();
    nimbus::FileUtils::getInstance().setSearchPaths(gameSearchPaths());
}

// As the stage layer loads a stage: each of the nine possible map names asked
// for, and the ones there read through the stage's one parser.
bool loadStageOneAsTheGame(benchmark::State& state) {
    nimbus::FileUtils& files = nimbus::FileUtils::getInstance();
    std::vector<std::string> names;
    for (int i = 0; i < 9; ++i) {
        std::string name = "stage1_" + std::to_string(i) + ".tmx";
        if (files.isFileExist(name)) {
            names.push_back(std::move(name));
        }
    }
    return bench::parseEach(state, nimbus::TmxParser(), names);
}

void BM_StageOneAsTheGameLoadsIt(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    useAsTheGame();
    for (auto _ : state) {
        if (!loadStageOneAsTheGame(state)) {
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOneAsTheGameLoadsIt)->Unit(benchmark::kMicrosecond);

// The same with nothing the file service remembered: the first stage a
// process loads.
void BM_StageOneAsTheGameLoadsItFirstTime(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    useAsTheGame();
    for (auto _ : state) {
        nimbus::FileUtils::getInstance().purgeCachedEntries();
        if (!loadStageOneAsTheGame(state)) {
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOneAsTheGameLoadsItFirstTime)->Unit(benchmark::kMicrosecond);

// What pugixml alone pays to open, read and parse the same files: the floor
// below the floor is the bare parse next to it.
void BM_StageOnePugixmlFromFiles(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    for (auto _ : state) {
        for (const std::string& path : stage.paths()) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_file(path.c_str()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOnePugixmlFromFiles)->Unit(benchmark::kMicrosecond);

// The floor for stage 1.
void BM_StageOnePugixml(benchmark::State& state) {
    const StageOne& stage = StageOne::get();
    for (auto _ : state) {
        for (const std::string& xml : stage.bytes()) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stage.names().size()));
}
BENCHMARK(BM_StageOnePugixml)->Unit(benchmark::kMicrosecond);

void BM_TmxLoadStage(benchmark::State& state) {
    const StageMapFixture& maps = madeUpStage();
    for (auto _ : state) {
        if (!bench::parseEach(state, nimbus::TmxParser(), maps.names())) {
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_TmxLoadStage)->Unit(benchmark::kMicrosecond);

// What the map node will add: every object turned into the game's property map.
void BM_TmxLoadStageWithObjectMaps(benchmark::State& state) {
    const StageMapFixture& maps = madeUpStage();
    for (auto _ : state) {
        const nimbus::TmxParser parser;
        for (const std::string& name : maps.names()) {
            std::optional<nimbus::TmxMap> map = parser.parseFile(name);
            if (!map) {
                state.SkipWithError("a map did not load");
                return;
            }
            for (nimbus::TmxObjectGroup& group : map->objectGroups) {
                for (nimbus::TmxObject& object : group.objects) {
                    benchmark::DoNotOptimize(
                        nimbus::makeTmxObjectValueMap(*map, std::move(object), 2.0f));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_TmxLoadStageWithObjectMaps)->Unit(benchmark::kMicrosecond);

// The same without finding and reading the map files: the share of the file
// service (the tileset image is still looked up).
void BM_TmxParseStageInMemory(benchmark::State& state) {
    const StageMapFixture& maps = madeUpStage();
    for (auto _ : state) {
        const nimbus::TmxParser parser;
        for (std::size_t i = 0; i < maps.bytes().size(); ++i) {
            std::optional<nimbus::TmxMap> map =
                parser.parseString(maps.bytes()[i], maps.paths()[i]);
            if (!map) {
                state.SkipWithError("a map did not load");
                return;
            }
            benchmark::DoNotOptimize(map);
        }
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_TmxParseStageInMemory)->Unit(benchmark::kMicrosecond);

// The floor for the made-up stage.
void BM_PugixmlParseStage(benchmark::State& state) {
    const StageMapFixture& maps = madeUpStage();
    for (auto _ : state) {
        for (const std::string& xml : maps.bytes()) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
        }
    }
    state.SetItemsProcessed(state.iterations() * MAP_COUNT);
}
BENCHMARK(BM_PugixmlParseStage)->Unit(benchmark::kMicrosecond);

} // namespace
