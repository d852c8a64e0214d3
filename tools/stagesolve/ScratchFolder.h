#pragma once

#include <filesystem>

namespace aerilo::stagesolve {

// A folder in the temporary directory for the store the runs write, named
// for this process so runs side by side keep apart; removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace aerilo::stagesolve
