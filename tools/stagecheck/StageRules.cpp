#include "StageRules.h"

#include "StageLayout.h"
#include "StageScripts.h"
#include "nimbus/base/TextParsing.h"
#include "play/stage/StageLayer.h"
#include "play/stage/TileCollision.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"
#include "play/stage/enemies/EnemyShapeTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

namespace aerilo::stagecheck {

namespace {

using nimbus::ValueMap;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string describe(const std::string& group, const nimbus::TmxObject& object) {
    return objectText(group, object.id, object.name, object.type);
}

float readFloat(const ValueMap& p, const std::string& key) {
    return TiledMapLoader::getObjectInfoValue(p, key, 0.0f, false);
}

int readInt(const ValueMap& p, const std::string& key) {
    return TiledMapLoader::getObjectInfoValue(p, key, 0, false);
}

// A hit polygon vertex closer than this (points) to its box still lies on it.
constexpr float BOX_TOLERANCE = 0.01f;

// How far `point` lies outside the box (corners counter-clockwise, y up); 0
// inside it or on its edge.
float distanceOutside(const std::array<ShapePoint, 4>& box, ShapePoint point) {
    float outside = 0.0f;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const ShapePoint a = box[i];
        const ShapePoint b = box[(i + 1) % box.size()];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > 0.0f) {
            const float left = ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x));
            outside = std::max(outside, -left / length);
        }
    }
    return outside;
}

class MapChecker {
public:
    MapChecker(const StageMap& stageMap, std::vector<Refusal>& out)
        : stageMap_(stageMap), map_(stageMap.map), out_(out) {}

    void check() {
        checkLayers();
        if (const nimbus::TmxObjectGroup* triggers =
                map_.findObjectGroup(StageNames::TRIGGER_GROUP)) {
            for (const nimbus::TmxObject& object : triggers->objects) {
                object_ = describe(triggers->name, object);
                checkInside(object);
            }
        }
        if (const nimbus::TmxObjectGroup* enemies = map_.findObjectGroup(StageNames::ENEMY_GROUP)) {
            for (const nimbus::TmxObject& object : enemies->objects) {
                object_ = describe(enemies->name, object);
                checkEnemy(object);
                checkInside(object);
            }
        }
    }

private:
    void refuse(const std::string& object, const std::string& reason) {
        out_.push_back({stageMap_.fileName, object, reason});
    }
    void refuse(const std::string& reason) { refuse(object_, reason); }

    void checkLayers() {
        for (const char* name : TileCollision::LAYER_NAMES) {
            if (!map_.findTileLayer(name)) {
                refuse(std::string("layer \"") + name + "\"",
                       "missing: the game finds its deadly tiles in it");
            }
        }
        for (const char* name : {StageNames::TRIGGER_GROUP, StageNames::ENEMY_GROUP}) {
            if (!map_.findObjectGroup(name)) {
                refuse(std::string("object group \"") + name + "\"", "missing");
            }
        }
    }

    // The game places an object by its rectangle. One that reaches into its
    // map may stand partly beyond it (a sun sinking in from above the
    // ceiling); one wholly beyond it belongs to no map the designer sees.
    // Whether [from, to] reaches into [0, size]: a span with length must
    // overlap it, a point (a marker of no size) may lie on its edge.
    static bool reaches(float from, float to, float size) {
        return to > from ? to > 0.0f && from < size : from >= 0.0f && from <= size;
    }

    void checkInside(const nimbus::TmxObject& object) {
        const nimbus::Rect rect = StageLayout::rectOf(map_, object);
        const float width = static_cast<float>(map_.pixelWidth()) / StageLayout::CONTENT_SCALE;
        const float height = static_cast<float>(map_.pixelHeight()) / StageLayout::CONTENT_SCALE;
        if (!reaches(rect.getMinX(), rect.getMaxX(), width) ||
            !reaches(rect.getMinY(), rect.getMaxY(), height)) {
            refuse("outside its map: its box (" + number(rect.getMinX()) + " to " +
                   number(rect.getMaxX()) + ", " + number(rect.getMinY()) + " to " +
                   number(rect.getMaxY()) + ") points does not reach into the map's " +
                   number(width) + " x " + number(height));
        }
    }

    void checkEnemy(const nimbus::TmxObject& object) {
        const ValueMap p = StageLayout::propertiesOf(map_, object);
        const std::string type = TiledMapLoader::getObjectInfoText(p, "type");
        if (type.empty()) {
            refuse("no enemy type: its \"type\" must name an enemy kind");
        } else if (const EnemyKind* kind = findEnemyKind(type)) {
            checkHitPolygonsInBox(p, *kind);
        } else {
            refuse("unknown enemy type \"" + type + "\"");
        }
        if (!object.isTile()) {
            refuse("not a tile object: an enemy needs a gid");
        }
        checkScript(p);
    }

    // The game draws a kind's picture at its own size from the lower-left
    // corner of the object's box, turned and flipped with the box, and puts
    // the hit polygons in it; Tiled shows the picture stretched over the box.
    // Polygons beyond the box kill where the designer sees nothing. Placed at
    // stage scale 1: the box and its polygons grow together.
    void checkHitPolygonsInBox(const ValueMap& p, const EnemyKind& kind) {
        const EnemyShapeTable& table = enemyShapeTableForType(kind.type);
        const EnemyPlacement placement =
            TiledMapLoader::getEnemyPlacement(p, 1.0f, StageLayout::CONTENT_SCALE);
        const std::array<ShapePoint, 4> box = placement.placedBox();
        float worst = 0.0f;
        for (std::size_t i = 0; i < table.polygons.size(); ++i) {
            for (const ShapePoint& vertex : placement.placedPolygon(table, i)) {
                worst = std::max(worst, distanceOutside(box, vertex));
            }
        }
        if (worst <= BOX_TOLERANCE) {
            return;
        }
        const float ppp = placement.pointsPerPixel;
        refuse("hit polygons reach " + number(worst) + " points outside its box of " +
               number(placement.width) + " x " + number(placement.height) +
               " points: the game draws " + std::string(kind.typeName) + " at its own " +
               number(static_cast<float>(table.frameWidth()) * ppp) + " x " +
               number(static_cast<float>(table.frameHeight()) * ppp) +
               " points from the box's lower-left corner, flipped and turned with the box; give "
               "the object that size");
    }

    void checkScript(const ValueMap& p) {
        const std::string text = TiledMapLoader::getObjectInfoText(p, "ActionType");
        if (text.empty()) {
            return;
        }
        const std::optional<int> value = nimbus::parseWholeNumber<int>(text);
        const auto known = std::find_if(SCRIPT_NAMES.begin(), SCRIPT_NAMES.end(),
                                        [&](const ScriptName& s) { return value == s.type; });
        if (known == SCRIPT_NAMES.end()) {
            refuse("ActionType \"" + text + "\" is not one of " + scriptValuesText() +
                   " (leave it out for an enemy that stays still)");
            return;
        }
        const GameObject::ActionType type = known->type;
        const std::string name(known->name);
        if (type == GameObject::MoveByList) {
            checkMoveList(p);
        } else if (TiledMapLoader::getObjectInfoValue(p, "ActionDuration", 0.0f, false) <= 0.0f) {
            refuse("ActionDuration " + number(readFloat(p, "ActionDuration")) +
                   " is not above 0: a " + name + " needs one");
        }
        if (type == GameObject::RollingPath && readInt(p, "ActionRotation") == 0) {
            refuse("circle step ActionRotation is 0: a RollingPath needs whole degrees other "
                   "than 0");
        }
        if (canSpin(type) && readFloat(p, "ActionRollingRotation") != 0.0f &&
            readFloat(p, "ActionRollingDuration") <= 0.0f) {
            refuse("ActionRollingDuration " + number(readFloat(p, "ActionRollingDuration")) +
                   " is not above 0: the spin of ActionRollingRotation " +
                   number(readFloat(p, "ActionRollingRotation")) + " needs one");
        }
    }

    void checkMoveList(const ValueMap& p) {
        const int count = readInt(p, "ActionMoveCount");
        if (count <= 0) {
            refuse("move list with no steps: ActionMoveCount is " + std::to_string(count));
            return;
        }
        for (int k = 1; k <= count; ++k) {
            const std::string step = "ActionMove[" + std::to_string(k) + "]";
            const float duration = readFloat(p, step + "Duration");
            const bool moves = readFloat(p, step + "PositionX") != 0.0f ||
                               readFloat(p, step + "PositionY") != 0.0f;
            if (moves && duration <= 0.0f) {
                refuse(step + "Duration " + number(duration) +
                       " is not above 0: a step that moves needs one");
            }
        }
    }

    const StageMap& stageMap_;
    const nimbus::TmxMap& map_;
    std::vector<Refusal>& out_;
    std::string object_;
};

void checkIndices(const Stage& stage, std::vector<Refusal>& out) {
    if (stage.files.empty()) {
        out.push_back({stage.filePattern(), "map 0", "missing: the stage has no maps"});
        return;
    }
    std::set<int> present;
    for (const auto& [index, name] : stage.files) {
        if (index >= StageLayer::TILEDMAP_COUNT) {
            out.push_back({name, "map",
                           "index " + std::to_string(index) + ": the game loads maps 0 to " +
                               std::to_string(StageLayer::TILEDMAP_COUNT - 1) + " only"});
        } else {
            present.insert(index);
        }
    }
    if (present.empty()) {
        return;
    }
    for (int index = 0; index < *present.rbegin(); ++index) {
        if (!present.contains(index)) {
            out.push_back({stage.filePattern(), "map " + std::to_string(index),
                           "missing: map indices must run 0, 1, 2 ... without gaps, or the "
                           "maps after the gap never get their enemies"});
        }
    }
}

void checkMarkers(const Stage& stage, std::vector<Refusal>& out) {
    // A map that could not be read may hold the markers; its own refusal, or
    // that of a stage without maps, says enough.
    if (!stage.readRefusals.empty() || stage.files.empty()) {
        return;
    }
    const StageLayout layout(stage);
    const std::string trigger = std::string("object group \"") + StageNames::TRIGGER_GROUP + "\"";
    if (!layout.start()) {
        out.push_back({stage.filePattern(), trigger,
                       "no start marker: no map has a trigger of type \"player\" (one at exactly "
                       "(0, 0) counts as none)"});
    }
    if (!layout.goal()) {
        out.push_back({stage.filePattern(), trigger,
                       "no goal marker: no map has a trigger of type \"goal\" (one at exactly "
                       "(0, 0) counts as none)"});
    }
    if (layout.start() && layout.goal() && layout.goal()->x <= layout.start()->x) {
        out.push_back({stage.filePattern(), trigger,
                       "the goal (x " + number(layout.goal()->x) +
                           ") does not lie to the right of the start (x " +
                           number(layout.start()->x) + ")"});
    }
}

} // namespace

std::vector<Refusal> StageRules::check(const Stage& stage) {
    std::vector<Refusal> refusals = stage.readRefusals;
    for (const StageMap& stageMap : stage.maps) {
        MapChecker(stageMap, refusals).check();
    }
    checkIndices(stage, refusals);
    checkMarkers(stage, refusals);
    return refusals;
}

} // namespace aerilo::stagecheck
