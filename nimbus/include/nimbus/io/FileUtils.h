#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nimbus {

// The file service. Game code names files by bare names ("SE_Button.mp3",
// "stage1_0.tmx"); they are looked up along the search paths, which are folders
// under one resources root. A name or path that would resolve outside the root
// is refused with a logged error. The writable directory (saves, screenshots)
// is set by the host and always ends with a separator.
//
// The resources do not change while the game runs, so what a look-up learnt
// about them is remembered for the life of the process: where a name was
// found or that it was not, and where each folder really is once its symlinks
// are followed. Writing or removing a file through this service updates what
// is remembered; purgeCachedEntries forgets it all, for a tree changed from
// outside. The writable directory changes under the game (saves,
// screenshots), so nothing inside it is remembered: every look-up there sees
// the file system as it is now. Look-ups and reads may run on several threads
// at once; setting the root, search paths or writable directory may not.
class FileUtils {
public:
    static FileUtils& getInstance();

    // The resources root; resolution never leaves it. Set by the host at start;
    // until then it is the current directory. Made absolute, ends with '/'.
    void setResourceRoot(const std::string& directory);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    // Folders relative to the root, searched in order; the list replaces the
    // previous one. The default list is the root itself (""). A folder that
    // would leave the root is dropped with a logged error.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Forgets every look-up, so files added, removed or relinked in the
    // resources from outside since are seen.
    void purgeCachedEntries();

    // The absolute path of a file: a bare or relative name is tried along the
    // search paths and may not climb out of them with ".."; an absolute path
    // is accepted inside the resources root or the writable directory; a
    // symlink that leads out is refused. Empty when not found or refused; only
    // a refusal is logged.
    std::string fullPathForFilename(const std::string& filename) const;

    // A path named relative to another file (an image named by a tileset, an
    // atlas, a font or a particle file), resolved against that file's folder;
    // empty, with a logged error, when it lies outside the resources root (the
    // writable directory included, however it is named). `relativeToFile` is
    // a full path, or a name resolved as above first. The result need not
    // exist yet.
    std::string fullPathFromRelativeFile(const std::string& filename,
                                         const std::string& relativeToFile) const;

    // True for a regular file found as fullPathForFilename finds it.
    bool isFileExist(const std::string& filename) const;
    // Removes one regular file (a name or a full path, under the same rules).
    // False when there was nothing to remove or it could not be removed.
    bool removeFile(const std::string& path);
    // Whole-file reads; empty with a logged error when the file is missing,
    // refused or unreadable.
    std::optional<std::string> getStringFromFile(const std::string& filename) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& filename) const;
    // Writes a whole file at a full path inside the writable directory or the
    // resources root, through a temporary file renamed over the target, so a
    // reader never sees half a file.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);

    // Made absolute and created when missing.
    void setWritablePath(const std::string& directory);
    // Ends with '/'. Until the host sets it, the current directory.
    const std::string& getWritablePath() const { return writablePath_; }

private:
    FileUtils();
    ~FileUtils();

    enum class Scope { RESOURCES, RESOURCES_OR_WRITABLE };
    enum class Kind : std::uint8_t { MISSING, REGULAR, OTHER };

    // The outcome of a look-up: `path` is empty when nothing was found, and
    // `refused` tells a name that was turned away (and logged).
    struct LookUp {
        std::string path;
        Kind kind = Kind::MISSING;
        bool refused = false;
    };
    // What is known of one path in normal form: what is there, and where it
    // really lies once symlinks are followed.
    struct PathFacts;
    struct Cache;

    LookUp lookUp(const std::string& filename) const;
    LookUp lookUpUncached(const std::string& filename, bool& remember) const;
    // `candidate` in normal form, checked, with symlinks followed, against the
    // folders `scope` allows; empty (and logged, naming `requested`) when it
    // falls outside them. `facts` tells what lies there.
    std::optional<std::filesystem::path> containedPath(const std::filesystem::path& candidate,
                                                       const std::string& requested, Scope scope,
                                                       PathFacts& facts) const;
    PathFacts factsOf(const std::filesystem::path& normal) const;
    PathFacts factsUncached(const std::filesystem::path& normal) const;
    // The real place of a folder in normal form, ending with '/'.
    std::string realFolderOf(const std::string& folder) const;
    // A regular file to read or remove; anything else is logged.
    std::optional<std::string> findRegularFile(const std::string& filename) const;
    std::optional<std::string> normalSearchPath(const std::string& path) const;
    // After a write or a removal through the service.
    void forget(const std::filesystem::path& path);

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::unique_ptr<Cache> cache_;
};

} // namespace nimbus
