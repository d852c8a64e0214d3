#include "TmxPathResolver.h"

#include <string_view>

namespace nimbus {

namespace {

std::string_view folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string_view()
                                      : std::string_view(file).substr(0, slash);
}

} // namespace

std::string TmxPathResolver::resolve(const TmxAttributes& owner, const std::string& path,
                                     const std::string& file, const char* what) const {
    if (path.empty()) {
        owner.fail("%s with an empty path", what);
        return {};
    }
    std::string key(folderOf(file));
    key += '\0';
    key += path;
    if (const auto found = cache_.resolvedPaths.find(key); found != cache_.resolvedPaths.end()) {
        return found->second;
    }
    std::string full = files_.fullPathFromRelativeFile(path, file);
    if (full.empty()) {
        owner.fail("%s \"%s\" lies outside the resources root", what, path.c_str());
        return {};
    }
    if (!files_.isFileExist(full)) {
        owner.fail("%s file \"%s\" not found (looked for %s)", what, path.c_str(), full.c_str());
        return {};
    }
    cache_.resolvedPaths.emplace(std::move(key), full);
    return full;
}

} // namespace nimbus
