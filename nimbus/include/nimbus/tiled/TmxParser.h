#pragma once

#include "nimbus/tiled/TmxFileSource.h"
#include "nimbus/tiled/TmxFileUtilsSource.h"
#include "nimbus/tiled/TmxMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nimbus {

struct TmxReadCache;

// Reads Tiled TMX maps (orthogonal, finite) with their tilesets, group
// layers, image layers and object templates. Bad input of any kind gives a
// logged error naming the file and what is wrong, and no map.
//
// A parser reads what maps share (external tilesets, templates, the paths
// they name) once and keeps it: read the maps of a stage through one parser.
// Changes to those files after it read them are not seen by that parser.
class TmxParser {
public:
    // Reads through the engine's FileUtils.
    TmxParser();
    // Reads through `files`, which must outlive the parser.
    explicit TmxParser(const TmxFileSource& files);
    ~TmxParser();

    // A map named by bare or relative file name ("stage1_0.tmx").
    std::optional<TmxMap> parseFile(const std::string& filename) const;
    // A map held in memory; `mapPath` is the full path it stands for, against
    // which its tilesets and images are found.
    std::optional<TmxMap> parseData(std::vector<std::uint8_t> xml,
                                    const std::string& mapPath) const;
    std::optional<TmxMap> parseString(const std::string& xml, const std::string& mapPath) const;

private:
    const TmxFileSource& files_;
    // What was read once for all maps; not part of the parser's state as
    // its callers see it, which is why the const reads may fill it.
    std::unique_ptr<TmxReadCache> cache_;
};

} // namespace nimbus
