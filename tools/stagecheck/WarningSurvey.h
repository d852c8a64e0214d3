#pragma once

#include "WarningTimes.h"
#include "play/stage/PhoneShapes.h"

#include <filesystem>
#include <vector>

namespace aerilo::stagecheck {

// Plays a stage through in the real headless game to see when each enemy
// shows and when it reaches the player's column: the maps' scripts, the
// moment each map's enemies are made and the scroll are the game's own, not
// worked out again here.
//
// The run starts with the solver's tap and is a survey run of the stage
// layer, which nothing ends before the goal, so every enemy of the stage
// comes by. Each frame (a sixtieth of a second) it looks at every enemy child
// of the stage layer in world space: its picture's bounding box against the
// visible rectangle, its hit polygons' x against the x of the player's
// collision box.
class WarningSurvey {
public:
    WarningSurvey() = delete;

    // Stage `stage` from the resources tree `resources` on a frame of
    // `shape`, in this process. The game is one per process: call it in a
    // process where no other game exists, and only once at a time.
    static WarningTimes::Survey run(const std::filesystem::path& resources, int stage,
                                    PhoneShape shape);
    // The surveys of `stage` at every phone shape, in PHONE_SHAPES order.
    static std::vector<WarningTimes::Survey> everyShape(const std::filesystem::path& resources,
                                                        int stage);
};

} // namespace aerilo::stagecheck
