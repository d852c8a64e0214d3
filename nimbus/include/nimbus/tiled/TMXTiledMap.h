#pragma once

#include "nimbus/base/RefPtr.h"
#include "nimbus/base/Value.h"
#include "nimbus/scene/Node.h"
#include "nimbus/tiled/TMXLayer.h"
#include "nimbus/tiled/TMXMapObjectGroup.h"
#include "nimbus/tiled/TmxMap.h"
#include "nimbus/tiled/TmxParser.h"

#include <string>
#include <vector>

namespace nimbus {

class Sprite;

// A Tiled map as a node: one TMXLayer child per tile layer and one Sprite
// child per image layer, in the order of the file (which is their drawing
// order), and the object groups. Layers inside group layers stand among them
// as if at the top. Its content size is the map's size in points. Hidden
// layers are kept, not drawn. A picture that cannot be loaded is reported
// and not drawn; the map still loads, since logic needs no pictures.
class TMXTiledMap : public Node {
public:
    // Read through TmxParser and FileUtils; nullptr when the file is missing
    // or the parser refuses it.
    static TMXTiledMap* create(const std::string& tmxFile);
    // The same through `parser`, which reads the tilesets and templates that
    // the maps of a stage share once for all of them.
    static TMXTiledMap* create(const std::string& tmxFile, const TmxParser& parser);
    // A map already read.
    static TMXTiledMap* createWithTmxMap(TmxMap map);

    bool initWithTmxFile(const std::string& tmxFile);
    bool initWithTmxFile(const std::string& tmxFile, const TmxParser& parser);
    bool initWithTmxMap(TmxMap map);

    // In tiles.
    const Size& getMapSize() const { return mapSize_; }
    // In pixels.
    const Size& getTileSize() const { return tileSize_; }
    const ValueMap& getProperties() const { return properties_; }

    // The first tile layer of that name still in the map, or nullptr.
    TMXLayer* getLayer(const std::string& layerName) const;
    // The sprite of the first image layer of that name still in the map, or
    // nullptr (also for a layer that names no picture).
    Sprite* getImageLayer(const std::string& layerName) const;
    // The first object group of that name, or nullptr.
    TMXMapObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<RefPtr<TMXMapObjectGroup>>& getObjectGroups() const { return objectGroups_; }

protected:
    TMXTiledMap() = default;
    ~TMXTiledMap() override = default;

private:
    Size mapSize_;
    Size tileSize_;
    ValueMap properties_;
    std::vector<RefPtr<TMXMapObjectGroup>> objectGroups_;
};

} // namespace nimbus
