#include "nimbus/tiled/TMXTiledMap.h"

#include "TMXPicture.h"
#include "TMXTilesetImage.h"
#include "TmxLogTag.h"
#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TmxParser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace nimbus {

namespace {

std::shared_ptr<const std::vector<TMXTilesetImage>> loadTilesetImages(const TmxMap& map,
                                                                      TMXPicture& pictures) {
    auto images = std::make_shared<std::vector<TMXTilesetImage>>();
    images->reserve(map.tilesets.size());
    for (const TmxTileset& tileset : map.tilesets) {
        Texture2D* texture = tileset.imagePath.empty()
                                 ? nullptr
                                 : pictures.load(tileset.imagePath, tileset.transparentColor);
        if (!texture) {
            NIMBUS_LOG_ERROR(TMX_LOG_TAG,
                             "%s: tileset \"%s\": image \"%s\" cannot be loaded, its tiles are "
                             "not drawn",
                             map.path.c_str(), tileset.name.c_str(), tileset.imageSource.c_str());
        }
        images->emplace_back(tileset, texture);
    }
    return images;
}

std::uint8_t opacityByte(float opacity) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
}

// The picture with its top-left corner on the layer's offset.
Sprite* makeImageLayer(const TmxImageLayer& layer, const TmxMap& map, float scale,
                       TMXPicture& pictures) {
    Texture2D* texture = pictures.load(layer.imagePath, layer.transparentColor);
    if (!texture) {
        NIMBUS_LOG_ERROR(TMX_LOG_TAG, "%s: image layer \"%s\": image \"%s\" cannot be loaded",
                         map.path.c_str(), layer.name.c_str(), layer.imageSource.c_str());
        return nullptr;
    }
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite) {
        return nullptr;
    }
    sprite->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    sprite->setPosition(layer.offsetX / scale,
                        (static_cast<float>(map.pixelHeight()) - layer.offsetY) / scale);
    sprite->setOpacity(opacityByte(layer.opacity));
    sprite->setVisible(layer.visible);
    return sprite;
}

} // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto* map = new TMXTiledMap();
    return autoreleaseIfInitialized(map, map->initWithTmxFile(tmxFile));
}

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile, const TmxParser& parser) {
    auto* map = new TMXTiledMap();
    return autoreleaseIfInitialized(map, map->initWithTmxFile(tmxFile, parser));
}

TMXTiledMap* TMXTiledMap::createWithTmxMap(TmxMap map) {
    auto* node = new TMXTiledMap();
    return autoreleaseIfInitialized(node, node->initWithTmxMap(std::move(map)));
}

bool TMXTiledMap::initWithTmxFile(const std::string& tmxFile) {
    return initWithTmxFile(tmxFile, TmxParser());
}

bool TMXTiledMap::initWithTmxFile(const std::string& tmxFile, const TmxParser& parser) {
    // The parser reports what is wrong.
    std::optional<TmxMap> map = parser.parseFile(tmxFile);
    return map && initWithTmxMap(std::move(*map));
}

bool TMXTiledMap::initWithTmxMap(TmxMap map) {
    if (!Node::init()) {
        return false;
    }
    const float scale = Director::getInstance().getContentScaleFactor();
    mapSize_ = Size(static_cast<float>(map.width), static_cast<float>(map.height));
    tileSize_ = Size(static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight));
    setContentSize(
        Size(static_cast<float>(map.pixelWidth()), static_cast<float>(map.pixelHeight())) / scale);

    TMXPicture pictures(map.path);
    const auto tilesets = loadTilesetImages(map, pictures);
    for (TmxTileLayer& tileLayer : map.tileLayers) {
        const std::string name = tileLayer.name;
        const int drawOrder = tileLayer.drawOrder;
        TMXLayer* layer = TMXLayer::create(std::move(tileLayer), map, tilesets, scale);
        if (!layer) {
            return false;
        }
        addChild(layer, drawOrder, name);
    }
    for (const TmxImageLayer& imageLayer : map.imageLayers) {
        // A layer without a picture draws nothing; one whose picture is
        // missing is reported, as a tileset's is.
        if (Sprite* sprite = imageLayer.imagePath.empty()
                                 ? nullptr
                                 : makeImageLayer(imageLayer, map, scale, pictures)) {
            addChild(sprite, imageLayer.drawOrder, imageLayer.name);
        }
    }
    objectGroups_.reserve(map.objectGroups.size());
    for (TmxObjectGroup& group : map.objectGroups) {
        objectGroups_.emplace_back(TMXMapObjectGroup::create(map, std::move(group), scale));
    }
    properties_ = std::move(map.properties);
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    // The children, not a list of our own: a layer the game took away is gone.
    for (Node* child : getChildren()) {
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

Sprite* TMXTiledMap::getImageLayer(const std::string& layerName) const {
    for (Node* child : getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite && sprite->getName() == layerName) {
            return sprite;
        }
    }
    return nullptr;
}

TMXMapObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (const RefPtr<TMXMapObjectGroup>& group : objectGroups_) {
        if (group->getGroupName() == groupName) {
            return group.get();
        }
    }
    return nullptr;
}

} // namespace nimbus
