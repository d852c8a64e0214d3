#include "nimbus/io/FileUtils.h"

#include "nimbus/base/Log.h"
#include "nimbus/io/AtomicFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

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

// The same folder with every symlink followed, ending with '/'; the folder as
// given when it cannot be resolved.
std::string realFolder(const std::string& folder) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    return error ? withSlash(folder) : withSlash(real.string());
}

// Both in normal form; `folder` ends with '/'.
bool isInside(const std::string& path, const std::string& folder) {
    return path.starts_with(folder) ||
           (path.size() + 1 == folder.size() && folder.starts_with(path));
}

bool hasNulByte(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// The whole file in one buffer: one open, one fstat, as few reads as the
// kernel needs. Lookups have already checked the path.
template <typename Bytes> std::optional<Bytes> readWholeFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        NIMBUS_LOG_ERROR(TAG, "cannot open '%s' for reading", path.c_str());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        NIMBUS_LOG_ERROR(TAG, "cannot open '%s' for reading", path.c_str());
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    Bytes bytes(size, 0);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t count = ::read(file, bytes.data() + got, size - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    ::close(file);
    if (got != size) {
        NIMBUS_LOG_ERROR(TAG, "cannot read '%s': got %zu of %zu bytes", path.c_str(), got, size);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

struct FileUtils::PathFacts {
    Kind kind = Kind::MISSING;
    // The path with symlinks followed; empty, with `failure` saying why, when
    // they could not be.
    std::string real;
    std::string failure;
    // Whether `real` lies in the real resources root, the real writable directory.
    bool insideRoot = false;
    bool insideWritable = false;
    // False for what may change while the game runs: the writable directory.
    bool lasting = false;
};

// What look-ups learnt. Each table is keyed by the path or name as asked for.
struct FileUtils::Cache {
    std::mutex mutex;
    // Both end with '/'; empty until first needed.
    std::string realRoot;
    std::string realWritable;
    // A folder in normal form without its final '/', and where it really is.
    std::unordered_map<std::string, std::string> realFolders;
    std::unordered_map<std::string, PathFacts> paths;
    // Names found or not found; refusals are worked out (and logged) afresh.
    std::unordered_map<std::string, LookUp> names;
    // Paths named relative to a file given by its full path: the file, a NUL
    // byte and the name as written.
    std::unordered_map<std::string, std::string> relatives;

    void clear() {
        realRoot.clear();
        realWritable.clear();
        realFolders.clear();
        paths.clear();
        forgetNames();
    }
    void forgetNames() {
        names.clear();
        relatives.clear();
    }
};

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils()
    : resourceRoot_(absoluteFolder("")), searchPaths_{""}, writablePath_(absoluteFolder("")),
      cache_(std::make_unique<Cache>()) {}

FileUtils::~FileUtils() = default;

void FileUtils::purgeCachedEntries() {
    const std::lock_guard lock(cache_->mutex);
    cache_->clear();
}

void FileUtils::setResourceRoot(const std::string& directory) {
    resourceRoot_ = absoluteFolder(directory);
    std::error_code error;
    if (!fs::is_directory(resourceRoot_, error)) {
        NIMBUS_LOG_ERROR(TAG, "resources root '%s' is not a folder", resourceRoot_.c_str());
    }
    purgeCachedEntries();
}

std::optional<std::string> FileUtils::normalSearchPath(const std::string& path) const {
    if (hasNulByte(path)) {
        NIMBUS_LOG_ERROR(TAG, "search path dropped: it holds a NUL byte");
        return std::nullopt;
    }
    fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute()) {
        if (!isInside(normal.native(), resourceRoot_)) {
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
    const std::lock_guard lock(cache_->mutex);
    cache_->forgetNames();
}

void FileUtils::addSearchPath(const std::string& path) {
    if (std::optional<std::string> normal = normalSearchPath(path)) {
        searchPaths_.push_back(std::move(*normal));
    }
    const std::lock_guard lock(cache_->mutex);
    cache_->forgetNames();
}

std::string FileUtils::realFolderOf(const std::string& folder) const {
    {
        const std::lock_guard lock(cache_->mutex);
        if (const auto found = cache_->realFolders.find(folder);
            found != cache_->realFolders.end()) {
            return found->second;
        }
    }
    std::string real = realFolder(folder);
    const std::lock_guard lock(cache_->mutex);
    if (cache_->realWritable.empty()) {
        cache_->realWritable = realFolder(writablePath_);
    }
    if (!isInside(withSlash(folder), writablePath_) && !isInside(real, cache_->realWritable)) {
        cache_->realFolders.emplace(folder, real);
    }
    return real;
}

FileUtils::PathFacts FileUtils::factsUncached(const fs::path& normal) const {
    PathFacts facts;
    const std::string leaf = normal.filename().string();
    // A name that is no symlink lies where its folder really is: one lstat
    // and the folder's remembered place say it all. Anything else is
    // resolved link by link.
    bool followLinks = true;
    if (!leaf.empty() && leaf != "." && leaf != "..") {
        struct stat info {};
        if (::lstat(normal.c_str(), &info) == 0) {
            followLinks = S_ISLNK(info.st_mode);
            facts.kind = S_ISREG(info.st_mode) ? Kind::REGULAR : Kind::OTHER;
        } else if (errno == ENOENT || errno == ENOTDIR) {
            followLinks = false;
            facts.kind = Kind::MISSING;
        }
    }
    if (followLinks) {
        std::error_code error;
        const fs::path real = fs::weakly_canonical(normal, error);
        std::error_code ignored;
        const fs::file_status status = fs::status(normal, ignored);
        facts.kind = !fs::exists(status)           ? Kind::MISSING
                     : fs::is_regular_file(status) ? Kind::REGULAR
                                                   : Kind::OTHER;
        if (error) {
            facts.failure = error.message();
            return facts;
        }
        facts.real = real.string();
    } else {
        facts.real = realFolderOf(normal.parent_path().string()) + leaf;
    }
    const std::lock_guard lock(cache_->mutex);
    if (cache_->realRoot.empty()) {
        cache_->realRoot = realFolder(resourceRoot_);
    }
    if (cache_->realWritable.empty()) {
        cache_->realWritable = realFolder(writablePath_);
    }
    facts.insideRoot = isInside(facts.real, cache_->realRoot);
    facts.insideWritable = isInside(facts.real, cache_->realWritable);
    facts.lasting = !facts.insideWritable && !isInside(normal.native(), writablePath_);
    return facts;
}

FileUtils::PathFacts FileUtils::factsOf(const fs::path& normal) const {
    {
        const std::lock_guard lock(cache_->mutex);
        if (const auto found = cache_->paths.find(normal.native()); found != cache_->paths.end()) {
            return found->second;
        }
    }
    PathFacts facts = factsUncached(normal);
    if (facts.lasting) {
        const std::lock_guard lock(cache_->mutex);
        cache_->paths.emplace(normal.native(), facts);
    }
    return facts;
}

std::optional<fs::path> FileUtils::containedPath(const fs::path& candidate,
                                                 const std::string& requested, Scope scope,
                                                 PathFacts& facts) const {
    const char* where = scope == Scope::RESOURCES ? "the resources root"
                                                  : "the resources root and the writable directory";
    if (hasNulByte(candidate.native())) {
        NIMBUS_LOG_ERROR(TAG, "refused a name holding a NUL byte ('%s...')", requested.c_str());
        return std::nullopt;
    }
    fs::path normal = candidate.lexically_normal();
    const bool lexicallyInside =
        isInside(normal.native(), resourceRoot_) ||
        (scope == Scope::RESOURCES_OR_WRITABLE && isInside(normal.native(), writablePath_));
    if (!lexicallyInside) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': it resolves to '%s', outside %s", requested.c_str(),
                         normal.c_str(), where);
        return std::nullopt;
    }
    facts = factsOf(normal);
    if (!facts.failure.empty()) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': cannot resolve '%s': %s", requested.c_str(),
                         normal.c_str(), facts.failure.c_str());
        return std::nullopt;
    }
    const bool reallyInside =
        facts.insideRoot || (scope == Scope::RESOURCES_OR_WRITABLE && facts.insideWritable);
    if (!reallyInside) {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': a symbolic link leads to '%s', outside %s",
                         requested.c_str(), facts.real.c_str(), where);
        return std::nullopt;
    }
    return normal;
}

FileUtils::LookUp FileUtils::lookUp(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    {
        const std::lock_guard lock(cache_->mutex);
        if (const auto found = cache_->names.find(filename); found != cache_->names.end()) {
            return found->second;
        }
    }
    bool remember = true;
    LookUp found = lookUpUncached(filename, remember);
    if (remember && !found.refused) {
        const std::lock_guard lock(cache_->mutex);
        cache_->names.emplace(filename, found);
    }
    return found;
}

FileUtils::LookUp FileUtils::lookUpUncached(const std::string& filename, bool& remember) const {
    if (hasNulByte(filename)) {
        NIMBUS_LOG_ERROR(TAG, "refused a name holding a NUL byte ('%s...')", filename.c_str());
        return {.path = {}, .kind = Kind::MISSING, .refused = true};
    }
    const fs::path name(filename);
    PathFacts facts;
    if (name.is_absolute()) {
        const std::optional<fs::path> path =
            containedPath(name, filename, Scope::RESOURCES_OR_WRITABLE, facts);
        if (!path) {
            return {.path = {}, .kind = Kind::MISSING, .refused = true};
        }
        remember = facts.lasting;
        if (facts.kind == Kind::MISSING) {
            return {};
        }
        return {.path = path->string(), .kind = facts.kind, .refused = false};
    }
    // A bare or relative name names a file inside a search folder; climbing
    // out with ".." is never needed and only ever hostile.
    const fs::path normalName = name.lexically_normal();
    if (normalName.begin() != normalName.end() && *normalName.begin() == "..") {
        NIMBUS_LOG_ERROR(TAG, "refused '%s': it climbs out of the search folders",
                         filename.c_str());
        return {.path = {}, .kind = Kind::MISSING, .refused = true};
    }
    for (const std::string& folder : searchPaths_) {
        const fs::path candidate = (fs::path(resourceRoot_) / folder / name).lexically_normal();
        // What is not there is skipped unchecked, as the file system would.
        const PathFacts there = factsOf(candidate);
        if (there.kind == Kind::MISSING) {
            remember = remember && there.lasting;
            continue;
        }
        const std::optional<fs::path> path =
            containedPath(candidate, filename, Scope::RESOURCES, facts);
        if (!path) {
            return {.path = {}, .kind = Kind::MISSING, .refused = true};
        }
        remember = remember && facts.lasting;
        return {.path = path->string(), .kind = facts.kind, .refused = false};
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return lookUp(filename).path;
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeToFile) const {
    if (filename.empty()) {
        return {};
    }
    fs::path base(relativeToFile);
    const bool fromFullPath = base.is_absolute();
    std::string key;
    if (fromFullPath) {
        key.reserve(relativeToFile.size() + 1 + filename.size());
        key.append(relativeToFile).append(1, '\0').append(filename);
        const std::lock_guard lock(cache_->mutex);
        if (const auto found = cache_->relatives.find(key); found != cache_->relatives.end()) {
            return found->second;
        }
    } else {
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
    PathFacts facts;
    const std::optional<fs::path> path =
        containedPath(base.parent_path() / filename, filename, Scope::RESOURCES, facts);
    if (!path) {
        return {};
    }
    if (fromFullPath && facts.lasting) {
        const std::lock_guard lock(cache_->mutex);
        cache_->relatives.emplace(std::move(key), path->string());
    }
    return path->string();
}

std::optional<std::string> FileUtils::findRegularFile(const std::string& filename) const {
    LookUp found = lookUp(filename);
    if (found.refused) {
        return std::nullopt;
    }
    if (found.path.empty()) {
        NIMBUS_LOG_ERROR(TAG, "cannot find '%s'", filename.c_str());
        return std::nullopt;
    }
    if (found.kind != Kind::REGULAR) {
        NIMBUS_LOG_ERROR(TAG, "'%s' is not a regular file", found.path.c_str());
        return std::nullopt;
    }
    return std::move(found.path);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    const LookUp found = lookUp(filename);
    return !found.path.empty() && found.kind == Kind::REGULAR;
}

void FileUtils::forget(const fs::path& path) {
    // Nothing in the writable directory is remembered, so a save changes nothing.
    if (isInside(path.native(), writablePath_)) {
        return;
    }
    const std::lock_guard lock(cache_->mutex);
    cache_->paths.erase(path.native());
    cache_->forgetNames();
}

bool FileUtils::removeFile(const std::string& path) {
    const LookUp found = lookUp(path);
    if (found.path.empty()) {
        return false;
    }
    if (found.kind != Kind::REGULAR) {
        NIMBUS_LOG_ERROR(TAG, "not removing '%s': not a regular file", found.path.c_str());
        return false;
    }
    std::error_code error;
    const bool removed = fs::remove(found.path, error);
    forget(found.path);
    if (!removed) {
        NIMBUS_LOG_ERROR(TAG, "cannot remove '%s': %s", found.path.c_str(),
                         error ? error.message().c_str() : "it is gone");
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const {
    const std::optional<std::string> path = findRegularFile(filename);
    return path ? readWholeFile<std::string>(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>>
FileUtils::getDataFromFile(const std::string& filename) const {
    const std::optional<std::string> path = findRegularFile(filename);
    return path ? readWholeFile<std::vector<std::uint8_t>>(*path) : std::nullopt;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    if (!fs::path(fullPath).is_absolute()) {
        NIMBUS_LOG_ERROR(TAG, "cannot write '%s': a full path is needed", fullPath.c_str());
        return false;
    }
    PathFacts facts;
    const std::optional<fs::path> path =
        containedPath(fullPath, fullPath, Scope::RESOURCES_OR_WRITABLE, facts);
    if (!path) {
        return false;
    }
    std::string failure;
    const bool written = AtomicFileWriter::write(*path, data, failure);
    forget(*path);
    if (!written) {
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
    purgeCachedEntries();
}

} // namespace nimbus
