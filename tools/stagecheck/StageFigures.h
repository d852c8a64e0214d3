#pragma once

#include "Stage.h"

#include <optional>
#include <string>
#include <vector>

namespace aerilo::stagecheck {

// What a designer wants to know of a stage at a glance, worked out on a
// 640 x 960 frame (see StageLayout).
struct StageFigures {
    struct EnemyCount {
        std::string kind;
        // The script's name, "still" for none.
        std::string script;
        int count = 0;
    };
    // The largest vertical opening between deadly areas in the narrowest
    // column from the start to the goal. Enemies are not counted.
    struct Gap {
        // Points at the stage scale.
        float points = 0.0f;
        std::string fileName;
        int column = 0;
    };

    int mapCount = 0;
    float scale = 1.0f;
    // From the start marker to the goal, in points, and in seconds at the
    // jet speed; none without both markers.
    std::optional<float> distance;
    std::optional<float> seconds;
    // By kind in the catalog's order (unknown names last), then by script.
    std::vector<EnemyCount> enemies;
    std::optional<Gap> narrowestGap;

    static StageFigures of(const Stage& stage);
    // A few lines, each ending in a new line.
    std::string text(int stageNumber) const;
};

} // namespace aerilo::stagecheck
