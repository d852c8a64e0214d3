#include "FolderTmxSource.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace aerilo::stagecheck {

namespace {

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

FolderTmxSource::FolderTmxSource(std::filesystem::path folder,
                                 std::vector<std::filesystem::path> extraFolders)
    : folder_(std::move(folder)), extraFolders_(std::move(extraFolders)) {}

std::string FolderTmxSource::fullPathForFilename(const std::string& filename) const {
    const std::filesystem::path path = folder_ / filename;
    return isRegularFile(path) ? path.lexically_normal().string() : std::string();
}

std::string FolderTmxSource::fullPathFromRelativeFile(const std::string& filename,
                                                      const std::string& relativeToFile) const {
    const std::filesystem::path beside =
        (std::filesystem::path(relativeToFile).parent_path() / filename).lexically_normal();
    if (isRegularFile(beside)) {
        return beside.string();
    }
    const std::filesystem::path bareName = std::filesystem::path(filename).filename();
    for (const std::filesystem::path& extra : extraFolders_) {
        const std::filesystem::path candidate = (extra / bareName).lexically_normal();
        if (isRegularFile(candidate)) {
            return candidate.string();
        }
    }
    // Not found anywhere: the reader reports it with the place it looked first.
    return beside.string();
}

bool FolderTmxSource::isFileExist(const std::string& fullPath) const {
    return isRegularFile(fullPath);
}

std::optional<std::vector<std::uint8_t>>
FolderTmxSource::getDataFromFile(const std::string& fullPath) const {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace aerilo::stagecheck
