#pragma once

#include <filesystem>
#include <string>

namespace aerilo::headless {

// A resources tree for the game made of the built one with the stage maps of
// another folder in place of the built maps, so a headless run plays the maps
// being worked on rather than the build's copy of the committed ones.
//
// It is a copy in a scratch folder of this process, removed with the object:
// the game's file service refuses any file whose real place lies outside its
// resources root, so links into the build cannot stand in for the files, and
// the built tree itself is shared by everything that runs from the build.
// The tree is small enough (a few megabytes) to copy once for all the runs.
class OverlaidResources {
public:
    // The folder, under the resources root, where the game finds its maps.
    static constexpr const char* STAGE_FOLDER = "stage";

    // Copies `built` without any of its maps (.tmx), then every file of
    // `stages` (maps, tilesets, pictures; not its sub-folders) into the copy's
    // stage folder, over the built one of the same name.
    OverlaidResources(const std::filesystem::path& built, const std::filesystem::path& stages);
    ~OverlaidResources();
    OverlaidResources(const OverlaidResources&) = delete;
    OverlaidResources& operator=(const OverlaidResources&) = delete;

    // Empty when the tree is ready, else what went wrong.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::string problem_;
};

} // namespace aerilo::headless
