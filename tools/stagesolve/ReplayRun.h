#pragma once

#include "HeadlessGame.h"

#include <cstdint>
#include <vector>

namespace aerilo::stagesolve {

struct ReplayRunEnd {
    HeadlessGame::Outcome outcome = HeadlessGame::Outcome::Running;
    std::uint64_t frame = 0; // the frame the run ended in, or the last one played
};

// Plays `events` on a new run of `stage`, as the host plays a replay file:
// each frame's touches are delivered at its start, in their order. Stops when
// the run ends or after `maxFrames` frames. A finger left down is lifted
// afterwards, so the next run starts with none down.
ReplayRunEnd playReplay(HeadlessGame& game, int stage,
                        const std::vector<nimbus::ReplayEvent>& events, std::uint64_t maxFrames);

} // namespace aerilo::stagesolve
