/*
 * Lists the single-touch moves a replay allows and applies one of them to a copy of its events.
 */
#include "ReplayVariants.h"

namespace aerilo::stagesolve {

std::vector<FrameShift> oneFrameShifts(const std::vector<nimbus::ReplayEvent>& events,
                                       std::uint64_t lastFrame) {
    std::vector<FrameShift> shifts;
    for (std::size_t i = 0; i < events.size() && events[i].frame <= lastFrame; ++i) {
        const std::uint64_t frame = events[i].frame;
        // Sharing a neighbour's frame is allowed, passing it is not. Touches at 10 and 14 give
        // four shifts; two touches both at 10 give just two, the first earlier and the second
        // later.
        const std::uint64_t earliest = i == 0 ? 1 : events[i - 1].frame;
        if (frame > earliest) {
            shifts.push_back({i, -1});
        }
        if (i + 1 == events.size() || frame < events[i + 1].frame) {
            shifts.push_back({i, +1});
        }
    }
    return shifts;
}

std::vector<nimbus::ReplayEvent> shifted(std::vector<nimbus::ReplayEvent> events,
                                         FrameShift shift) {
    nimbus::ReplayEvent& event = events.at(shift.event);
    event.frame = shift.by < 0 ? event.frame - 1 : event.frame + 1;
    return events;
}

} // namespace aerilo::stagesolve
