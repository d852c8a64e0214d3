#include "FolderTmxSource.h"
#include "StageFigures.h"
#include "StageRules.h"
#include "nimbus/tiled/TmxParser.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace aerilo::stagecheck::test {
namespace {

namespace fs = std::filesystem;

StageFolder committedStages() {
    return StageFolder(AERILO_COMMITTED_STAGES, {AERILO_STAGECHECK_RESOURCES_STAGE});
}

TEST(CommittedStagesTest, EveryCommittedStagePassesTheChecker) {
    const StageFolder folder = committedStages();
    ASSERT_FALSE(folder.stageNumbers().empty());
    for (int number : folder.stageNumbers()) {
        SCOPED_TRACE("stage " + std::to_string(number));
        for (const Refusal& refusal : StageRules::check(folder.read(number))) {
            ADD_FAILURE() << refusal.line();
        }
    }
}

// The stage maps' README promises a calm first stage of about 45 seconds;
// its narrowest place is the floating thorn bush of stage1_2, with 160 points
// free above and below it.
TEST(CommittedStagesTest, StageOneIsAsLongAndAsOpenAsItsReadmeSays) {
    const StageFigures figures = StageFigures::of(committedStages().read(1));
    ASSERT_TRUE(figures.seconds);
    EXPECT_NEAR(*figures.seconds, 45.0f, 5.0f);
    ASSERT_TRUE(figures.narrowestGap);
    EXPECT_GE(figures.narrowestGap->points, 160.0f) << figures.text(1);
}

std::optional<fs::path> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::error_code error;
        const fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && fs::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

::testing::AssertionResult sameProperties(const nimbus::ValueMap& a, const nimbus::ValueMap& b,
                                          const std::string& where) {
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure()
               << where << ": " << a.size() << " properties, then " << b.size();
    }
    for (const auto& [key, value] : a) {
        const auto found = b.find(key);
        if (found == b.end() || found->second.asString() != value.asString()) {
            return ::testing::AssertionFailure() << where << ": property \"" << key << "\" changed";
        }
    }
    return ::testing::AssertionSuccess();
}

// What the game reads of a map: its size, its tilesets' ranges, every tile
// with its flips and every object with its attributes and properties.
::testing::AssertionResult sameContent(const nimbus::TmxMap& a, const nimbus::TmxMap& b) {
    if (a.width != b.width || a.height != b.height || a.tileWidth != b.tileWidth ||
        a.tileHeight != b.tileHeight) {
        return ::testing::AssertionFailure() << "the map's size changed";
    }
    if (auto same = sameProperties(a.properties, b.properties, "map"); !same) {
        return same;
    }
    if (a.tilesets.size() != b.tilesets.size()) {
        return ::testing::AssertionFailure() << "the tilesets changed";
    }
    for (std::size_t i = 0; i < a.tilesets.size(); ++i) {
        if (a.tilesets[i].firstGid != b.tilesets[i].firstGid ||
            a.tilesets[i].tileCount != b.tilesets[i].tileCount ||
            a.tilesets[i].name != b.tilesets[i].name) {
            return ::testing::AssertionFailure() << "tileset " << a.tilesets[i].name << " changed";
        }
    }
    if (a.tileLayers.size() != b.tileLayers.size()) {
        return ::testing::AssertionFailure() << "the tile layers changed";
    }
    for (std::size_t i = 0; i < a.tileLayers.size(); ++i) {
        const nimbus::TmxTileLayer& x = a.tileLayers[i];
        const nimbus::TmxTileLayer& y = b.tileLayers[i];
        if (x.name != y.name || x.width != y.width || x.height != y.height ||
            x.tileIds != y.tileIds || x.tileFlips != y.tileFlips || x.visible != y.visible ||
            x.opacity != y.opacity || x.offsetX != y.offsetX || x.offsetY != y.offsetY) {
            return ::testing::AssertionFailure() << "layer \"" << x.name << "\" changed";
        }
        if (auto same = sameProperties(x.properties, y.properties, "layer " + x.name); !same) {
            return same;
        }
    }
    if (a.objectGroups.size() != b.objectGroups.size()) {
        return ::testing::AssertionFailure() << "the object groups changed";
    }
    for (std::size_t i = 0; i < a.objectGroups.size(); ++i) {
        const nimbus::TmxObjectGroup& x = a.objectGroups[i];
        const nimbus::TmxObjectGroup& y = b.objectGroups[i];
        if (x.name != y.name || x.objects.size() != y.objects.size()) {
            return ::testing::AssertionFailure() << "object group \"" << x.name << "\" changed";
        }
        for (std::size_t k = 0; k < x.objects.size(); ++k) {
            const nimbus::TmxObject& p = x.objects[k];
            const nimbus::TmxObject& q = y.objects[k];
            const std::string where = x.name + " object " + std::to_string(p.id);
            if (p.id != q.id || p.name != q.name || p.type != q.type || p.x != q.x || p.y != q.y ||
                p.width != q.width || p.height != q.height || p.gid != q.gid ||
                p.rotation != q.rotation || p.visible != q.visible) {
                return ::testing::AssertionFailure() << where << " changed";
            }
            if (auto same = sameProperties(p.properties, q.properties, where); !same) {
                return same;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Tiled itself opens every committed map and writes it out again with
// nothing the game reads changed: the maps are plain Tiled maps, not
// something only our reader takes.
TEST(CommittedStagesTest, TiledOpensAndExportsEveryMapUnchanged) {
    const std::optional<fs::path> tiled = findOnPath("tiled");
    if (!tiled) {
        GTEST_SKIP() << "Tiled is not installed (Debian package tiled)";
    }
    // A copy of the folder with the tileset picture beside the maps, so
    // Tiled keeps the tileset's tiles.
    nimbus::test::TempDirectory copy("stagecheck-tiled");
    for (const fs::path& from :
         {fs::path(AERILO_COMMITTED_STAGES), fs::path(AERILO_STAGECHECK_RESOURCES_STAGE)}) {
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".tmx" || extension == ".tsx" || extension == ".png") {
                fs::copy_file(entry.path(), copy.path() / entry.path().filename(),
                              fs::copy_options::skip_existing);
            }
        }
    }
    const StageFolder folder(copy.path(), {});
    const FolderTmxSource files(copy.path(), {});
    const nimbus::TmxParser parser(files);
    for (int number : folder.stageNumbers()) {
        for (const StageMap& original : folder.read(number).maps) {
            SCOPED_TRACE(original.fileName);
            const std::string exported = "exported_" + original.fileName;
            const std::string command =
                "QT_QPA_PLATFORM=offscreen " + shellQuoted(tiled->string()) + " --export-map " +
                shellQuoted((copy.path() / original.fileName).string()) + " " +
                shellQuoted((copy.path() / exported).string()) + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            const std::optional<nimbus::TmxMap> again = parser.parseFile(exported);
            ASSERT_TRUE(again) << "our reader refuses what Tiled wrote";
            EXPECT_TRUE(sameContent(original.map, *again));
        }
    }
}

} // namespace
} // namespace aerilo::stagecheck::test
