#pragma once

#include "nimbus/core/ReplayEvent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace aerilo::stagesolve {

// One touch of a replay delivered a frame earlier (-1) or later (+1).
struct FrameShift {
    std::size_t event = 0;
    int by = 0;
    bool operator==(const FrameShift&) const = default;
};

// Every one-frame move of a single touch that still makes a replay a
// player could have made: frames count from 1 and never go backwards, and a
// touch never passes its neighbours, so the finger still goes down and up in
// the same order (it may share a frame with a neighbour, as a quick tap
// does). Touches after `lastFrame` are left out: the run was over by then.
std::vector<FrameShift> oneFrameShifts(const std::vector<nimbus::ReplayEvent>& events,
                                       std::uint64_t lastFrame);

// `events` with `shift` made.
std::vector<nimbus::ReplayEvent> shifted(std::vector<nimbus::ReplayEvent> events, FrameShift shift);

} // namespace aerilo::stagesolve
