/*
 * Names a folder after the process id without creating it, and deletes it with its contents on
 * destruction.
 */
#include "ScratchFolder.h"

#include <string>
#include <system_error>
#include <unistd.h>

namespace aerilo::stagesolve {

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("aerilo-stagesolve-" + std::to_string(::getpid()))) {}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace aerilo::stagesolve
