#include "StageLayout.h"

#include "nimbus/tiled/TmxObjectValueMap.h"
#include "play/stage/StageLayer.h"
#include "play/stage/TiledMapLoader.h"

#include <algorithm>

namespace aerilo::stagecheck {

namespace {

// A marker at exactly (0, 0) is what the game takes for no marker at all.
std::optional<nimbus::Vec2> markerOf(const StageMap& stageMap, const char* type, bool centre,
                                     float scale) {
    const nimbus::TmxObject* marker =
        StageLayout::findTyped(stageMap.map, StageNames::TRIGGER_GROUP, type);
    if (!marker) {
        return std::nullopt;
    }
    const nimbus::Rect rect = StageLayout::rectOf(stageMap.map, *marker);
    nimbus::Vec2 point = rect.origin;
    if (centre) {
        point = point + nimbus::Vec2(rect.size.width, rect.size.height) * 0.5f;
    }
    point = point * scale;
    if (point.x == 0.0f && point.y == 0.0f) {
        return std::nullopt;
    }
    return point;
}

} // namespace

StageLayout::StageLayout(const Stage& stage) {
    for (const StageMap& stageMap : stage.maps) {
        if (stageMap.index >= 0 && stageMap.index < StageLayer::TILEDMAP_COUNT) {
            maps_.push_back(&stageMap);
        }
    }
    std::stable_sort(maps_.begin(), maps_.end(),
                     [](const StageMap* a, const StageMap* b) { return a->index < b->index; });
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        const nimbus::TmxMap& map = maps_[i]->map;
        const float mapWidth = static_cast<float>(map.pixelWidth()) / CONTENT_SCALE;
        const float mapHeight = static_cast<float>(map.pixelHeight()) / CONTENT_SCALE;
        if (i == 0) {
            scale_ = VISIBLE_HEIGHT / mapHeight;
        }
        // Each map overlaps the one before by a point, as the stage layer lays them.
        mapX_.push_back(width_);
        width_ += mapWidth * scale_ - 1.0f;
        height_ = std::max(height_, mapHeight * scale_);
    }
    for (std::size_t i = 0; i < maps_.size() && !goal_; ++i) {
        if (const auto goal = markerOf(*maps_[i], StageNames::GOAL_MARKER, false, scale_)) {
            goal_ = *goal + nimbus::Vec2(mapX_[i], 0.0f);
        }
    }
    for (std::size_t i = 0; i < maps_.size() && !start_; ++i) {
        if (const auto start = markerOf(*maps_[i], StageNames::START_MARKER, true, scale_)) {
            start_ = *start + nimbus::Vec2(mapX_[i], 0.0f);
        }
    }
}

nimbus::ValueMap StageLayout::propertiesOf(const nimbus::TmxMap& map,
                                           const nimbus::TmxObject& object) {
    return nimbus::makeTmxObjectValueMap(map, object, CONTENT_SCALE);
}

nimbus::Rect StageLayout::rectOf(const nimbus::TmxMap& map, const nimbus::TmxObject& object) {
    return TiledMapLoader::getObjectRect(propertiesOf(map, object));
}

const nimbus::TmxObject* StageLayout::findTyped(const nimbus::TmxMap& map, const char* group,
                                                const char* type) {
    const nimbus::TmxObjectGroup* found = map.findObjectGroup(group);
    if (!found) {
        return nullptr;
    }
    for (const nimbus::TmxObject& object : found->objects) {
        if (TiledMapLoader::getObjectInfoText(propertiesOf(map, object), "type") == type) {
            return &object;
        }
    }
    return nullptr;
}

} // namespace aerilo::stagecheck
