#include "HostPaths.h"

#include <SDL.h>
#include <filesystem>
#include <system_error>

namespace aerilo::desktop {

namespace fs = std::filesystem;

std::string HostPaths::executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::string dir = base;
    SDL_free(base);
    return dir;
}

std::string HostPaths::defaultResourcesDir(const std::string& executableDir) {
    std::error_code ignored; // no current folder: the path is then relative
    const fs::path base =
        executableDir.empty() ? fs::current_path(ignored) : fs::path(executableDir);
    return (base / ".." / "resources").lexically_normal().string();
}

std::string HostPaths::defaultDataDir(const char* xdgDataHome, const char* home) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / "aerilo" / "").string();
    }
    if (home && fs::path(home).is_absolute()) {
        return (fs::path(home) / ".local" / "share" / "aerilo" / "").string();
    }
    return {};
}

} // namespace aerilo::desktop
