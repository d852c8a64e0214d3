#include "TmxTemplateReader.h"

#include "TmxObjectReader.h"
#include "TmxTilesetReader.h"
#include "TmxXmlLoader.h"
#include "nimbus/tiled/TmxGid.h"

#include <algorithm>
#include <vector>

namespace nimbus {

bool TmxTemplateReader::apply(const TmxAttributes& owner, const std::string& source,
                              TmxObject& object) const {
    const std::string path = paths_.resolve(owner, source, file_, "template");
    if (path.empty()) {
        return false;
    }
    const TmxTemplate* found = load(owner, path);
    if (!found) {
        return false;
    }
    object = found->object;
    object.templatePath = path;
    if (!object.isTile()) {
        return true;
    }
    if (!found->tileset) {
        return owner.fail("template \"%s\" has a tile object but no tileset", source.c_str());
    }
    const TmxTileset& tileset = *found->tileset;
    if (!tileset.containsTile(object.tileId())) {
        return owner.fail("template \"%s\" names gid %u, beyond its tileset", source.c_str(),
                          object.tileId());
    }
    auto known = firstGids_.find(path);
    if (known == firstGids_.end()) {
        const std::optional<std::uint32_t> firstGid = firstGidInMap(owner, tileset);
        if (!firstGid) {
            return false;
        }
        known = firstGids_.emplace(path, *firstGid).first;
    }
    object.gid =
        (object.gid & TmxGid::FLAG_BITS) | (known->second + object.tileId() - tileset.firstGid);
    return true;
}

const TmxTemplate* TmxTemplateReader::load(const TmxAttributes& owner,
                                           const std::string& path) const {
    auto& cached = paths_.cache().templates;
    if (const auto found = cached.find(path); found != cached.end()) {
        return &found->second;
    }
    std::optional<std::vector<std::uint8_t>> bytes = paths_.files().getDataFromFile(path);
    if (!bytes) {
        owner.fail("cannot read template file \"%s\"", path.c_str());
        return nullptr;
    }
    pugi::xml_document document;
    if (!TmxXmlLoader::load(document, *bytes, path, "template")) {
        return nullptr;
    }
    const pugi::xml_node root = document.document_element();
    TmxTemplate read;
    if (const pugi::xml_node tileset = root.child("tileset")) {
        read.tileset = TmxTilesetReader(paths_, path).read(tileset);
        if (!read.tileset) {
            return nullptr;
        }
    }
    const pugi::xml_node object = root.child("object");
    if (!object) {
        TmxAttributes(root, path).fail("no <object>");
        return nullptr;
    }
    if (!TmxObjectReader(path).read(object, read.object)) {
        return nullptr;
    }
    return &cached.emplace(path, std::move(read)).first->second;
}

std::optional<std::uint32_t> TmxTemplateReader::firstGidInMap(const TmxAttributes& owner,
                                                              const TmxTileset& tileset) const {
    std::uint32_t end = 1;
    for (const TmxTileset& held : map_.tilesets) {
        if (!tileset.sourcePath.empty() && held.sourcePath == tileset.sourcePath) {
            return held.firstGid;
        }
        end = std::max(end, held.firstGid + static_cast<std::uint32_t>(held.tileCount));
    }
    // Tiled adds a template's tileset to the map that uses it; a map written
    // by hand may not have, so it goes after the map's own.
    if (std::uint64_t{end} + static_cast<std::uint64_t>(tileset.tileCount) >
        std::uint64_t{~TmxGid::FLAG_BITS} + 1) {
        owner.fail("no gids are left for the tileset of its template");
        return std::nullopt;
    }
    TmxTileset added = tileset;
    added.firstGid = end;
    map_.tilesets.push_back(std::move(added));
    return end;
}

} // namespace nimbus
