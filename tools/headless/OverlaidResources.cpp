#include "OverlaidResources.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace aerilo::headless {

namespace fs = std::filesystem;

namespace {

fs::path freshScratchFolder() {
    static std::atomic<int> made{0};
    return fs::temp_directory_path() /
           ("aerilo-resources-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

std::string copyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    for (auto it = fs::recursive_directory_iterator(from, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(target, error);
        } else if (it->path().extension() != ".tmx") {
            fs::copy_file(it->path(), target, error);
        }
        if (error) {
            return "cannot copy " + it->path().string() + ": " + error.message();
        }
    }
    return error ? "cannot read " + from.string() + ": " + error.message() : std::string();
}

std::string copyFiles(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    for (auto it = fs::directory_iterator(from, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file()) {
            continue;
        }
        fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::overwrite_existing,
                      error);
        if (error) {
            return "cannot copy " + it->path().string() + ": " + error.message();
        }
    }
    return error ? "cannot read " + from.string() + ": " + error.message() : std::string();
}

} // namespace

OverlaidResources::OverlaidResources(const fs::path& built, const fs::path& stages)
    : root_(freshScratchFolder()) {
    std::error_code error;
    fs::remove_all(root_, error);
    problem_ = copyTree(built, root_);
    if (problem_.empty()) {
        problem_ = copyFiles(stages, root_ / STAGE_FOLDER);
    }
}

OverlaidResources::~OverlaidResources() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

} // namespace aerilo::headless
