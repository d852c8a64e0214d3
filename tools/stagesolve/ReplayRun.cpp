/*
 * Feeds recorded touches to the game frame by frame and remembers the last press not yet released.
 * A run that cannot start returns the default end, still Running at frame 0.
 */
#include "ReplayRun.h"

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
        for (const nimbus::ReplayEvent& touch : game.frameOf(events, next)) {
            if (touch.phase == nimbus::TouchPhase::BEGAN) {
                down = &touch;
            } else if (touch.phase != nimbus::TouchPhase::MOVED) {
                down = nullptr;
            }
        }
    }
    // Taken before the lifting touch below, which plays one more frame that must not count.
    end = {game.outcome(), game.frameNumber()};
    if (down) {
        const nimbus::ReplayEvent lift{end.frame + 1, nimbus::TouchPhase::ENDED, down->framePixel};
        game.frame(&lift);
    }
    return end;
}

} // namespace aerilo::stagesolve
