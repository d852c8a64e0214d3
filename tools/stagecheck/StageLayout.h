#pragma once

#include "Stage.h"
#include "nimbus/base/Rect.h"
#include "nimbus/base/Value.h"
#include "nimbus/tiled/TmxObject.h"

#include <optional>
#include <vector>

namespace aerilo::stagecheck {

// A stage laid out the way the stage layer lays it out on a 640 x 960 frame
// (320 x 480 points at content scale 2), in the layer's points.
class StageLayout {
public:
    static constexpr float CONTENT_SCALE = 2.0f;
    static constexpr float VISIBLE_HEIGHT = 480.0f;

    explicit StageLayout(const Stage& stage);

    // Visible height over the first map's height.
    float scale() const { return scale_; }
    // The maps the game loads (indices 0 to 8), in index order.
    const std::vector<const StageMap*>& maps() const { return maps_; }
    // Where map `i` of `maps()` lies in the layer: its lower-left corner x.
    float mapX(std::size_t i) const { return mapX_.at(i); }
    float width() const { return width_; }
    float height() const { return height_; }

    // The centre of the first start marker, the lower-left corner of the first
    // goal marker, in layer points; none where the game finds none.
    std::optional<nimbus::Vec2> start() const { return start_; }
    std::optional<nimbus::Vec2> goal() const { return goal_; }

    // An object's property map as the engine's map node hands it to the game.
    static nimbus::ValueMap propertiesOf(const nimbus::TmxMap& map,
                                         const nimbus::TmxObject& object);
    // The object's rectangle as the game reads it, in the map's own points.
    static nimbus::Rect rectOf(const nimbus::TmxMap& map, const nimbus::TmxObject& object);
    // The first object of `group` whose "type" is `type`; nullptr when none.
    static const nimbus::TmxObject* findTyped(const nimbus::TmxMap& map, const char* group,
                                              const char* type);

private:
    float scale_ = 1.0f;
    std::vector<const StageMap*> maps_;
    std::vector<float> mapX_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    std::optional<nimbus::Vec2> start_;
    std::optional<nimbus::Vec2> goal_;
};

// The names the game reads a stage map by.
struct StageNames {
    static constexpr const char* TRIGGER_GROUP = "trigger";
    static constexpr const char* ENEMY_GROUP = "enemy";
    static constexpr const char* START_MARKER = "player";
    static constexpr const char* GOAL_MARKER = "goal";
};

} // namespace aerilo::stagecheck
