#pragma once

#include "Stage.h"
#include "support/TempDirectory.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace aerilo::stagecheck::test {

// A small stage map as TMX text: 4 columns of 80-pixel tiles, 12 rows, the
// three tile layers and the two object groups of a stage map, all empty.
struct FixtureMap {
    int width = 4;
    int height = 12;
    std::vector<std::string> tileLayers{"decor", "block", "thorny_path"};
    // Cells by layer name, row by row from the top-left.
    std::map<std::string, std::vector<std::uint32_t>> cells;
    std::vector<std::string> objectGroups{"trigger", "enemy"};
    // <object> elements as written, by group name.
    std::map<std::string, std::string> objects;

    void setCell(const std::string& layer, int column, int row, std::uint32_t gid);
    std::string tmx() const;
};

// An object of `gid` with a box of its own, in map pixels, as Tiled writes
// one: y at the box's bottom edge, counted down from the map's top.
std::string boxedObject(int id, const std::string& type, std::uint32_t gid, int x, int bottom,
                        int width, int height,
                        const std::map<std::string, std::string>& properties = {});

// A tile object of `gid` at cell (column, row) of a FixtureMap, as Tiled
// writes one: y at the bottom edge of the tile.
std::string tileObject(int id, const std::string& type, std::uint32_t gid, int column, int row,
                       const std::map<std::string, std::string>& properties = {});

// A stage folder of its own: the tileset of the committed maps (50 tiles of
// 80 pixels, ten a row) with a blank picture, and the maps written into it.
class FixtureFolder {
public:
    FixtureFolder();

    void write(const std::string& fileName, const FixtureMap& map) const;
    void writeText(const std::string& fileName, const std::string& text) const;
    Stage read(int stage) const;
    const std::filesystem::path& path() const { return directory_.path(); }

    // Stage 9 of two maps that passes: the start marker on map 0, the goal on map 1.
    static FixtureMap startMap();
    static FixtureMap goalMap();

private:
    nimbus::test::TempDirectory directory_{"stagecheck-test"};
};

} // namespace aerilo::stagecheck::test
