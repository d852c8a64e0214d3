#pragma once

#include "HeadlessGame.h"
#include "ReplayVariants.h"

#include <cstdint>
#include <vector>

namespace aerilo::stagesolve {

// How a clearing replay stands a finger a frame off: each one-frame variant
// of it (`oneFrameShifts`) played in the real game.
struct VariantTally {
    bool originalClears = false;
    std::uint64_t clearFrame = 0; // the frame the original run cleared in
    int variants = 0;
    int clearing = 0;
    std::vector<FrameShift> killers;   // the variants that do not clear
    std::vector<std::uint64_t> diedAt; // the frame each of them ended in
    // The share of variants that still clear, 0 to 1; 0 when there are none.
    double clearingShare() const {
        return variants == 0 ? 0.0 : static_cast<double>(clearing) / variants;
    }
};

// Plays `events` on `stage`, and when it clears, every one-frame variant of
// the touches up to its clearing frame.
VariantTally tallyVariants(HeadlessGame& game, int stage,
                           const std::vector<nimbus::ReplayEvent>& events, std::uint64_t maxFrames);

} // namespace aerilo::stagesolve
