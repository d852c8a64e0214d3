#include "nimbus/tiled/TmxParser.h"

#include "TmxLogTag.h"
#include "TmxMapReader.h"
#include "TmxPathResolver.h"
#include "TmxReadCache.h"
#include "TmxXmlLoader.h"
#include "nimbus/base/Log.h"

#include <cstring>

namespace nimbus {

TmxParser::TmxParser() : TmxParser(TmxFileUtilsSource::getInstance()) {}

TmxParser::TmxParser(const TmxFileSource& files)
    : files_(files), cache_(std::make_unique<TmxReadCache>()) {}

TmxParser::~TmxParser() = default;

std::optional<TmxMap> TmxParser::parseFile(const std::string& filename) const {
    const std::string path = files_.fullPathForFilename(filename);
    if (path.empty()) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG, "map \"%s\" not found in the resources", filename.c_str());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = files_.getDataFromFile(path);
    if (!bytes) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG, "%s: cannot read the map file", path.c_str());
        return std::nullopt;
    }
    return parseData(std::move(*bytes), path);
}

std::optional<TmxMap> TmxParser::parseString(const std::string& xml,
                                             const std::string& mapPath) const {
    std::vector<std::uint8_t> bytes(xml.size());
    if (!xml.empty()) {
        std::memcpy(bytes.data(), xml.data(), xml.size());
    }
    return parseData(std::move(bytes), mapPath);
}

std::optional<TmxMap> TmxParser::parseData(std::vector<std::uint8_t> xml,
                                           const std::string& mapPath) const {
    pugi::xml_document document;
    if (!TmxXmlLoader::load(document, xml, mapPath, "map")) {
        return std::nullopt;
    }
    TmxMap map;
    map.path = mapPath;
    const TmxPathResolver paths(files_, *cache_);
    if (!TmxMapReader(paths, mapPath).read(document.document_element(), map)) {
        return std::nullopt;
    }
    return map;
}

} // namespace nimbus
