#include "nimbus/io/FileUtils.h"

#include "io/AtomicFileWriter.h"
#include "nimbus/base/Log.h"

#include <fstream>
#include <system_error>

namespace nimbus {

namespace fs = std::filesystem;

namespace {

constexpr const char* TAG = "FileUtils";

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// An absolute folder in normal form ending with '/'; empty means the current
// directory.
std::string absoluteFolder(const std::string& directory) {
    std::error_code ignored;
    const fs::path folder =
        directory.empty() ? fs::current_path(ignored) : fs::absolute(directory, ignored);
    return withSlash(folder.lexically_normal().string());
}

// The same folder with every symlink followed, checked afresh each time so a
// moved link is never trusted from memory.
std::string realFolder(const std::string& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    return error ? folder : withSlash(real.string());
}

// Both in normal form; `folder` ends with '/'.
bool isInside(const fs::path& path, const std::string& folder) {
    const std::string& text = path.native();
    return text.starts_with(folder) || text + '/' == folder;
}

bool hasNulByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (!in || error) {
        NIMBUS_LOG_ERROR(TAG, "cannot open '%s' for reading", path.c_str());
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        NIMBUS_LOG_ERROR(TAG, "cannot read '%s': got %lld of %llu bytes", path.c_str(),
                         static_cast<long long>(in.gcount()),
                         static_cast<unsigned long long>(size));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils()
    : resourceRoot_(absoluteFolder("")), searchPaths_{""}, writablePath_(absoluteFolder("")) {}

void FileUtils::setResourceRoot(const std::string& directory) {
    resourceRoot_ = absoluteFolder(directory);
    std::error_code error;
    if (!fs::is_directory(resourceRoot_, error)) {
        NIMBUS_LOG_ERROR(TAG, "resources root '%s' is not a folder", resourceRoot_.c_str());
    }
}

std::optional<std::string> FileUtils::normalSearchPath(const std::string& path) const {
    if (hasNulByte(path)) {
        NIMBUS_LOG_ERROR(TAG, "search path dropped: it holds a NUL byte");
        return std::nullopt;
    }
    fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute()) {
        if (!isInside(normal, resourceRoot_)) {
            NIMBUS_LOG_ERROR(TAG, "search path '%s' dropped: it is outside the resources root '%s'",
                             path.c_str(), resourceRoot_.c_str());
            return std::nullopt;
        }
        normal = normal.lexically_relative(resourceRoot_);
    }
    std::string text = normal.string();
    if (text == "." || text == "./") {
        return std::string();
    }
    if (normal.begin() != normal.end() && *normal.begin() == "..") {
        NIMBUS_LOG_ERROR(TAG, "search path '%s' dropped: it leaves the resources root",
                         path.c_str());
        return std::nullopt;
    }
    if (text.ends_with('/')) {
        text.pop_back();
    }
    return text;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

void FileUtils::addSearchPath(const std::string& path) {
    if (std::optional<std::string> normal = normalSearchPath(path)) {
        searchPaths_.push_back(std::move(*normal));
    }
}

std::optional<fs::path> FileUtils::containedPath(const fs::path& candidate,
                                                 const std::string& requested, Scope scope) const {
    const char* where = scope == Scope::RESOURCES ? "the resources root"
                                                  : "the resources root and the writable directory";
    if (hasNulByte(candidate.native())) {
        NIMBUS_LOG_ERROR(TAG, "refused a name holding a NUL byte ('%s...')", requested.c_str());
        return std::nullopt;
    }
    const fs::path normal = candidate.lexically_normal();
    const bool lexicallyInside =
        isInside(normal, resourceRoot_) ||
        (scope == Scope::RESOURCES_OR_WRITABLE && isInside(normal, writablePath_));
    if (!lexicallyInside) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': it resolves to '%s', outside %s", requested.c_str(),
                         normal.c_str(), where);
        return std::nullopt;
    }
    std::error_code error;
    const fs::path real = fs::weakly_canonical(normal, error);
    if (error) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': cannot resolve '%s': %s", requested.c_str(),
                         normal.c_str(), error.message().c_str());
        return std::nullopt;
    }
    const bool reallyInside =
        isInside(real, realFolder(resourceRoot_)) ||
        (scope == Scope::RESOURCES_OR_WRITABLE && isInside(real, realFolder(writablePath_)));
    if (!reallyInside) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': a symbolic link leads to '%s', outside %s",
                         requested.c_str(), real.c_str(), where);
        return std::nullopt;
    }
    return normal;
}

FileUtils::LookUp FileUtils::lookUp(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    if (hasNulByte(filename)) {
        NIMBUS_LOG_ERROR(TAG, "refused a name holding a NUL byte ('%s...')", filename.c_str());
        return {.path = {}, .refused = true};
    }
    const fs::path name(filename);
    if (name.is_absolute()) {
        const std::optional<fs::path> path =
            containedPath(name, filename, Scope::RESOURCES_OR_WRITABLE);
        if (!path) {
            return {.path = {}, .refused = true};
        }
        std::error_code ignored;
        return {.path = fs::exists(*path, ignored) ? *path : fs::path()};
    }
    // A bare or relative name names a file inside a search folder; climbing
    // out with ".." is never needed and only ever hostile.
    const fs::path normalName = name.lexically_normal();
    if (normalName.begin() != normalName.end() && *normalName.begin() == "..") {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': it climbs out of the search folders",
                         filename.c_str());
        return {.path = {}, .refused = true};
    }
    for (const std::string& folder : searchPaths_) {
        // Only the file actually found is checked link by link: resolving
        // every candidate folder costs far more than looking.
        const fs::path candidate = (fs::path(resourceRoot_) / folder / name).lexically_normal();
        std::error_code ignored;
        if (!fs::exists(candidate, ignored)) {
            continue;
        }
        const std::optional<fs::path> path = containedPath(candidate, filename, Scope::RESOURCES);
        if (!path) {
            return {.path = {}, .refused = true};
        }
        return {.path = *path};
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return lookUp(filename).path.string();
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeToFile) const {
    if (filename.empty()) {
        return {};
    }
    fs::path base(relativeToFile);
    if (!base.is_absolute()) {
        const LookUp found = lookUp(relativeToFile);
        if (found.path.empty()) {
            if (!found.refused) {
                NIMBUS_LOG_ERROR(TAG, "cannot resolve '%s': '%s' is not found", filename.c_str(),
                                 relativeToFile.c_str());
            }
            return {};
        }
        base = found.path;
    }
    // What one shipped file names must ship too: the writable directory holds
    // the player's saves, which no resource may reach, relatively or absolutely.
    const std::optional<fs::path> path =
        containedPath(base.parent_path() / filename, filename, Scope::RESOURCES);
    return path ? path->string() : std::string();
}

std::optional<fs::path> FileUtils::findRegularFile(const std::string& filename) const {
    const LookUp found = lookUp(filename);
    if (found.refused) {
        return std::nullopt;
    }
    if (found.path.empty()) {
        NIMBUS_LOG_ERROR(TAG, "cannot find '%s'", filename.c_str());
        return std::nullopt;
    }
    std::error_code ignored;
    if (!fs::is_regular_file(found.path, ignored)) {
        NIMBUS_LOG_ERROR(TAG, "'%s' is not a regular file", found.path.c_str());
        return std::nullopt;
    }
    return found.path;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    const LookUp found = lookUp(filename);
    std::error_code ignored;
    return !found.path.empty() && fs::is_regular_file(found.path, ignored);
}

bool FileUtils::removeFile(const std::string& path) {
    const LookUp found = lookUp(path);
    if (found.path.empty()) {
        return false;
    }
    std::error_code error;
    if (!fs::is_regular_file(found.path, error)) {
        NIMBUS_LOG_ERROR(TAG, "not removing '%s': not a regular file", found.path.c_str());
        return false;
    }
    if (!fs::remove(found.path, error)) {
        NIMBUS_LOG_ERROR(TAG, "cannot remove '%s': %s", found.path.c_str(),
                         error.message().c_str());
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const {
    const std::optional<fs::path> path = findRegularFile(filename);
    return path ? readWholeFile(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>>
FileUtils::getDataFromFile(const std::string& filename) const {
    std::optional<std::string> bytes = getStringFromFile(filename);
    if (!bytes) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    if (!fs::path(fullPath).is_absolute()) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s': a full path is needed", fullPath.c_str());
        return false;
    }
    const std::optional<fs::path> path =
        containedPath(fullPath, fullPath, Scope::RESOURCES_OR_WRITABLE);
    if (!path) {
        return false;
    }
    std::string failure;
    if (!AtomicFileWriter::write(*path, data, failure)) {
        NIMBUS_LOG_ERROR(TAG, "%s", failure.c_str());
        return false;
    }
    return true;
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePath_ = absoluteFolder(directory);
    std::error_code error;
    fs::create_directories(writablePath_, error);
    if (error) {
        NIMBUS_LOG_ERROR(TAG, "cannot create the writable directory '%s': %s",
                         writablePath_.c_str(), error.message().c_str());
    }
}

} // namespace nimbus
