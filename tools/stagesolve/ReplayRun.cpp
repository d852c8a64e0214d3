#include "ReplayRun.h"

#include <span>

namespace aerilo::stagesolve {

ReplayRunEnd playReplay(HeadlessGame& game, int stage,
                        const std::vector<nimbus::ReplayEvent>& events, std::uint64_t maxFrames) {
    ReplayRunEnd end;
    if (!game.startRun(stage)) {
        return end;
    }
    std::size_t next = 0;
    const nimbus::ReplayEvent* down = nullptr;
    while (game.frameNumber() < maxFrames && game.outcome() == HeadlessGame::Outcome::Running) {
        const std::uint64_t frame = game.frameNumber() + 1;
        const std::size_t first = next;
        while (next < events.size() && events[next].frame <= frame) {
            const nimbus::TouchPhase phase = events[next].phase;
            if (phase == nimbus::TouchPhase::BEGAN) {
                down = &events[next];
            } else if (phase != nimbus::TouchPhase::MOVED) {
                down = nullptr;
            }
            ++next;
        }
        game.frame(std::span(events).subspan(first, next - first));
    }
    end = {game.outcome(), game.frameNumber()};
    if (down) {
        const nimbus::ReplayEvent lift{end.frame + 1, nimbus::TouchPhase::ENDED, down->framePixel};
        game.frame(&lift);
    }
    return end;
}

} // namespace aerilo::stagesolve
