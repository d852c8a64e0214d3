#include "StageFigures.h"

#include "StageLayout.h"
#include "StageScripts.h"
#include "play/stage/DeadlyTiles.h"
#include "play/stage/StageLayer.h"
#include "play/stage/TileCollision.h"
#include "play/stage/TiledMapLoader.h"
#include "play/stage/enemies/EnemyKinds.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace aerilo::stagecheck {

namespace {

struct Interval {
    float low = 0.0f;
    float high = 0.0f;
};

int kindOrder(const std::string& kind) {
    const EnemyKind* found = findEnemyKind(kind);
    return found ? found->type : ENEMY_KIND_COUNT + 1;
}

std::vector<StageFigures::EnemyCount> countEnemies(const StageLayout& layout) {
    std::map<std::pair<std::string, std::string>, int> counts;
    for (const StageMap* stageMap : layout.maps()) {
        const nimbus::TmxObjectGroup* group =
            stageMap->map.findObjectGroup(StageNames::ENEMY_GROUP);
        if (!group) {
            continue;
        }
        for (const nimbus::TmxObject& object : group->objects) {
            const nimbus::ValueMap p = StageLayout::propertiesOf(stageMap->map, object);
            const int value = TiledMapLoader::getObjectInfoValue(p, "ActionType", 0, false);
            const std::string kind = TiledMapLoader::getObjectInfoText(p, "type");
            ++counts[{kind, std::string(scriptName(static_cast<GameObject::ActionType>(value)))}];
        }
    }
    std::vector<StageFigures::EnemyCount> enemies;
    for (const auto& [key, count] : counts) {
        enemies.push_back({key.first, key.second, count});
    }
    std::stable_sort(enemies.begin(), enemies.end(), [](const auto& a, const auto& b) {
        return kindOrder(a.kind) < kindOrder(b.kind);
    });
    return enemies;
}

// The largest stretch of [0, height] that no interval covers.
float largestOpening(std::vector<Interval> covered, float height) {
    std::sort(covered.begin(), covered.end(),
              [](const Interval& a, const Interval& b) { return a.low < b.low; });
    float largest = 0.0f;
    float free = 0.0f;
    for (const Interval& interval : covered) {
        largest = std::max(largest, interval.low - free);
        free = std::max(free, interval.high);
    }
    return std::max(largest, height - free);
}

// The narrowest opening of one tile column: it is cut at the edges of the
// deadly areas in it, so a thin upright vine closes only its own slice.
float columnOpening(const nimbus::TmxMap& map, int column) {
    const float tileWidth = static_cast<float>(map.tileWidth) / StageLayout::CONTENT_SCALE;
    const float tileHeight = static_cast<float>(map.tileHeight) / StageLayout::CONTENT_SCALE;
    const float height = static_cast<float>(map.pixelHeight()) / StageLayout::CONTENT_SCALE;
    struct Deadly {
        float bottom;
        nimbus::Rect area;
    };
    std::vector<Deadly> deadly;
    std::vector<float> cuts{0.0f, tileWidth};
    for (const char* name : TileCollision::LAYER_NAMES) {
        const nimbus::TmxTileLayer* layer = map.findTileLayer(name);
        if (!layer) {
            continue;
        }
        for (int row = 0; row < layer->height; ++row) {
            const std::uint32_t id = layer->tileIdAt(column, row);
            const float bottom = height - static_cast<float>(row + 1) * tileHeight;
            if (DeadlyTiles::isWholeTile(id)) {
                deadly.push_back({bottom, nimbus::Rect(0, 0, tileWidth, tileHeight)});
                continue;
            }
            for (const nimbus::Rect& area : DeadlyTiles::areasOf(id)) {
                deadly.push_back({bottom, area});
                cuts.push_back(std::clamp(area.getMinX(), 0.0f, tileWidth));
                cuts.push_back(std::clamp(area.getMaxX(), 0.0f, tileWidth));
            }
        }
    }
    std::sort(cuts.begin(), cuts.end());
    float narrowest = height;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float left = cuts[i];
        const float right = cuts[i + 1];
        if (right <= left) {
            continue;
        }
        std::vector<Interval> covered;
        for (const Deadly& d : deadly) {
            if (d.area.getMinX() < right && d.area.getMaxX() > left) {
                covered.push_back({d.bottom + d.area.getMinY(), d.bottom + d.area.getMaxY()});
            }
        }
        narrowest = std::min(narrowest, largestOpening(std::move(covered), height));
    }
    return narrowest;
}

std::optional<StageFigures::Gap> findNarrowestGap(const StageLayout& layout) {
    if (!layout.start() || !layout.goal()) {
        return std::nullopt;
    }
    const float from = layout.start()->x;
    const float to = layout.goal()->x;
    std::optional<StageFigures::Gap> narrowest;
    for (std::size_t i = 0; i < layout.maps().size(); ++i) {
        const StageMap& stageMap = *layout.maps()[i];
        const float tileWidth = static_cast<float>(stageMap.map.tileWidth) /
                                StageLayout::CONTENT_SCALE * layout.scale();
        for (int column = 0; column < stageMap.map.width; ++column) {
            const float left = layout.mapX(i) + static_cast<float>(column) * tileWidth;
            if (left + tileWidth <= from || left >= to) {
                continue;
            }
            const float points = columnOpening(stageMap.map, column) * layout.scale();
            if (!narrowest || points < narrowest->points) {
                narrowest = StageFigures::Gap{points, stageMap.fileName, column};
            }
        }
    }
    return narrowest;
}

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

StageFigures StageFigures::of(const Stage& stage) {
    const StageLayout layout(stage);
    StageFigures figures;
    figures.mapCount = static_cast<int>(layout.maps().size());
    figures.scale = layout.scale();
    if (layout.start() && layout.goal()) {
        figures.distance = layout.goal()->x - layout.start()->x;
        figures.seconds = *figures.distance / (StageLayer::SCROLL_SPEED__JET * layout.scale());
    }
    figures.enemies = countEnemies(layout);
    figures.narrowestGap = findNarrowestGap(layout);
    return figures;
}

std::string StageFigures::text(int stageNumber) const {
    std::string text = "stage " + std::to_string(stageNumber) + ": " + std::to_string(mapCount) +
                       " maps, stage scale " + format("%g", scale) + " at 640 x 960\n";
    text += "  length: ";
    if (seconds) {
        text += format("%.1f s", *seconds) + " from the start marker to the goal (" +
                format("%.0f", *distance) + " points at " +
                format("%g", StageLayer::SCROLL_SPEED__JET * scale) + " points a second)\n";
    } else {
        text += "unknown without both markers\n";
    }
    int total = 0;
    for (const EnemyCount& enemy : enemies) {
        total += enemy.count;
    }
    text += "  enemies: " + (total == 0 ? std::string("none") : std::to_string(total));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const EnemyCount& enemy = enemies[i];
        if (i == 0 || enemy.kind != enemies[i - 1].kind) {
            text += (i == 0 ? " (" : "; ") +
                    (enemy.kind.empty() ? std::string("no type") : enemy.kind) + " ";
        } else {
            text += ", ";
        }
        text += std::to_string(enemy.count) + " " + enemy.script;
    }
    text += enemies.empty() ? "" : ")";
    text += "\n  narrowest gap: ";
    if (narrowestGap) {
        text += format("%.0f points", narrowestGap->points) + " in " + narrowestGap->fileName +
                " column " + std::to_string(narrowestGap->column) +
                " (deadly tiles only, enemies ignored)\n";
    } else {
        text += "unknown without both markers\n";
    }
    return text;
}

} // namespace aerilo::stagecheck
