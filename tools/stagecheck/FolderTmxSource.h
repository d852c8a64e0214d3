#pragma once

#include "nimbus/tiled/TmxFileSource.h"

#include <filesystem>
#include <vector>

namespace aerilo::stagecheck {

// Hands the engine's TMX reader the files of one stage folder. A tileset or
// picture a map names is looked for beside the map first, then in each of the
// extra folders by its bare name: the committed folder has no tileset picture
// (the build draws it into the resources tree), and the checker still wants
// to read the committed maps themselves.
class FolderTmxSource final : public nimbus::TmxFileSource {
public:
    FolderTmxSource(std::filesystem::path folder, std::vector<std::filesystem::path> extraFolders);

    std::string fullPathForFilename(const std::string& filename) const override;
    std::string fullPathFromRelativeFile(const std::string& filename,
                                         const std::string& relativeToFile) const override;
    bool isFileExist(const std::string& fullPath) const override;
    std::optional<std::vector<std::uint8_t>>
    getDataFromFile(const std::string& fullPath) const override;

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> extraFolders_;
};

} // namespace aerilo::stagecheck
