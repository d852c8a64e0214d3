#pragma once

#include "Refusal.h"
#include "nimbus/tiled/TmxMap.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerilo::stagecheck {

// One map of a stage as the engine's TMX reader gives it.
struct StageMap {
    int index = 0;
    std::string fileName;
    nimbus::TmxMap map;
};

// The maps of one stage found in a folder, in index order, and what kept any
// of them from being read at all.
struct Stage {
    int number = 0;
    // Every file with a name the game looks for, read or not: (index, name).
    std::vector<std::pair<int, std::string>> files;
    std::vector<StageMap> maps;
    std::vector<Refusal> readRefusals;

    // "stage<S>_*.tmx": the file named by refusals of the stage as a whole.
    std::string filePattern() const;
};

// Where the stages of a folder are and how to read them.
class StageFolder {
public:
    // `extraFolders` are where tilesets and pictures are found when they are
    // not beside the maps.
    StageFolder(std::filesystem::path folder, std::vector<std::filesystem::path> extraFolders);

    // The stage numbers that have at least one map file in the folder.
    std::vector<int> stageNumbers() const;
    // Every map file of stage `number`, read with the engine's reader; a file
    // the reader refuses is left out of `maps` and named in `readRefusals`,
    // and so is a file whose name the game would never look for.
    Stage read(int number) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    struct MapFile {
        int stage = 0;
        // Empty when the name has the stage's form but not one the game makes.
        std::optional<int> index;
        std::string fileName;
    };
    std::vector<MapFile> mapFiles() const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> extraFolders_;
};

} // namespace aerilo::stagecheck
