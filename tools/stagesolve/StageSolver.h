#pragma once

#include "HeadlessGame.h"

#include <cstdint>
#include <vector>

namespace aerilo::stagesolve {

// Searches the touches that fly a stage to its goal, through the real game.
//
// From the frame the player takes over, every few frames a decision picks
// the height band the player keeps to (holding below it, letting go above
// it). A run that dies sends the search back a few decisions before the
// death, to try the next band there, nearest first; deaths that make no
// progress send it further back each time. Every run is played from the
// start, so what is found is exactly what a replay does.
class StageSolver {
public:
    struct Options {
        int bands = 15;
        int framesPerDecision = 6;
        // How many decisions before a death the search goes back to.
        int lookback = 5;
        int maxRuns = 4000;
        std::uint64_t maxFrames = 60 * 60 * 5;
        // 0 searches as the committed replays were found. Another number
        // breaks the search's ties another way (which of two equally near
        // bands comes first, where the decisions' grid starts), so the
        // effort a stage takes can be told over several searches rather
        // than from one lucky or unlucky order.
        std::uint32_t searchSeed = 0;
    };

    struct Result {
        bool cleared = false;
        int runs = 0;
        std::vector<nimbus::ReplayEvent> events;
        // Where the player was in the stage layer, frame by frame from its
        // take-over, in the clearing run.
        std::vector<nimbus::Vec2> flight;
    };

    StageSolver(HeadlessGame& game, int stage, nimbus::Vec2 touchPixel, Options options);

    Result solve();
    // The touches that start a run and nothing else: the player falls.
    static std::vector<nimbus::ReplayEvent> startTouches(nimbus::Vec2 touchPixel);

private:
    struct RunEnd {
        HeadlessGame::Outcome outcome;
        std::uint64_t frame;    // the frame the run ended in
        std::uint64_t takeOver; // the first frame the player flew
    };

    RunEnd play(std::vector<nimbus::ReplayEvent>& events);
    int bandOf(std::size_t decision) const;
    // The band tried as choice `choice` of decision `decision` after band
    // `previous`: the same one first, then outward, alternating above and
    // below.
    int nthBandAround(int previous, int choice, std::size_t decision) const;
    bool aboveFirst(std::size_t decision) const;
    std::size_t decisionAt(std::uint64_t frame, std::uint64_t takeOver) const;
    bool backtrack(std::size_t deathDecision);

    HeadlessGame& game_;
    int stage_;
    nimbus::Vec2 touchPixel_;
    Options options_;
    // Frames the first decision is short of a full one.
    std::uint64_t gridPhase_;
    // For each decision so far, which of its bands is being tried.
    std::vector<int> choices_;
    std::vector<nimbus::Vec2> flight_;
    std::size_t furthestDeath_ = 0;
    int deathsThere_ = 0;
};

} // namespace aerilo::stagesolve
