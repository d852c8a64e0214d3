/*
 * Plays a replay once as recorded and, if it clears, again for each one-frame shift, counting
 * which still clear. The runs share one game and follow one another.
 */
#include "VariantTally.h"

#include "ReplayRun.h"

namespace aerilo::stagesolve {

VariantTally tallyVariants(HeadlessGame& game, int stage,
                           const std::vector<nimbus::ReplayEvent>& events,
                           std::uint64_t maxFrames) {
    VariantTally tally;
    const ReplayRunEnd original = playReplay(game, stage, events, maxFrames);
    if (original.outcome != HeadlessGame::Outcome::Cleared) {
        // `originalClears` is still false here, which tells this apart from a clearing replay
        // without variants.
        return tally;
    }
    tally.originalClears = true;
    tally.clearFrame = original.frame;
    for (const FrameShift& shift : oneFrameShifts(events, original.frame)) {
        ++tally.variants;
        const ReplayRunEnd end = playReplay(game, stage, shifted(events, shift), maxFrames);
        if (end.outcome == HeadlessGame::Outcome::Cleared) {
            ++tally.clearing;
        } else {
            // Pushed in pairs, so `diedAt[i]` belongs to `killers[i]`. A variant still running at
            // `maxFrames` lands here too.
            tally.killers.push_back(shift);
            tally.diedAt.push_back(end.frame);
        }
    }
    return tally;
}

} // namespace aerilo::stagesolve
