#include "nimbus/tiled/TmxFileUtilsSource.h"

#include "nimbus/io/FileUtils.h"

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

// FileUtils remembers the paths it resolved and checked, so asking it again
// about one of them costs no look-up on disk.
bool TmxFileUtilsSource::isFileExist(const std::string& fullPath) const {
    return FileUtils::getInstance().isFileExist(fullPath);
}

std::optional<std::vector<std::uint8_t>>
TmxFileUtilsSource::getDataFromFile(const std::string& fullPath) const {
    return FileUtils::getInstance().getDataFromFile(fullPath);
}

} // namespace nimbus
