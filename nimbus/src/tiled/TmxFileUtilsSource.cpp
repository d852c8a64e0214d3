#include "nimbus/tiled/TmxFileUtilsSource.h"

#include "nimbus/io/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace nimbus {

const TmxFileUtilsSource& TmxFileUtilsSource::getInstance() {
    static const TmxFileUtilsSource instance;
    return instance;
}

std::string TmxFileUtilsSource::fullPathForFilename(const std::string& filename) const {
    return FileUtils::getInstance().fullPathForFilename(filename);
}

std::string TmxFileUtilsSource::fullPathFromRelativeFile(const std::string& filename,
                                                         const std::string& relativeToFile) const {
    return FileUtils::getInstance().fullPathFromRelativeFile(filename, relativeToFile);
}

// The two below get paths that FileUtils has already resolved and checked, so
// they go to the file directly rather than search for it again.
bool TmxFileUtilsSource::isFileExist(const std::string& fullPath) const {
    std::error_code error;
    return std::filesystem::is_regular_file(fullPath, error);
}

std::optional<std::vector<std::uint8_t>>
TmxFileUtilsSource::getDataFromFile(const std::string& fullPath) const {
    std::ifstream in(fullPath, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, error);
    if (!in || error) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace nimbus
