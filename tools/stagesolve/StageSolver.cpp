#include "StageSolver.h"

#include "play/stage/GamePlayer.h"
#include "play/stage/StageLayer.h"

#include <algorithm>
#include <cstdio>

namespace aerilo::stagesolve {

namespace {

// The tap that starts a run: the game starts when a touch is released.
constexpr std::uint64_t TAP_DOWN_FRAME = 10;
constexpr std::uint64_t TAP_UP_FRAME = 14;
// Half the dead zone around the target height, in points, so the finger
// does not flutter every frame.
constexpr float HOLD_SLACK = 4.0f;
constexpr float LOOK_AHEAD = 0.2f; // seconds

// A well-stirred 64 bits from two numbers, so neighbouring decisions and
// neighbouring seeds break their ties independently.
std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9e3779b97f4a7c15ULL + b + 0x632be59bd9b4e019ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

StageSolver::StageSolver(HeadlessGame& game, int stage, nimbus::Vec2 touchPixel, Options options)
    : game_(game), stage_(stage), touchPixel_(touchPixel), options_(options),
      gridPhase_(options.searchSeed == 0
                     ? 0
                     : mix(options.searchSeed, 0) %
                           static_cast<std::uint64_t>(options.framesPerDecision)) {}

std::vector<nimbus::ReplayEvent> StageSolver::startTouches(nimbus::Vec2 touchPixel) {
    return {{TAP_DOWN_FRAME, nimbus::TouchPhase::BEGAN, touchPixel},
            {TAP_UP_FRAME, nimbus::TouchPhase::ENDED, touchPixel}};
}

bool StageSolver::aboveFirst(std::size_t decision) const {
    return options_.searchSeed == 0 || (mix(options_.searchSeed, decision + 1) & 1U) != 0;
}

std::size_t StageSolver::decisionAt(std::uint64_t frame, std::uint64_t takeOver) const {
    return static_cast<std::size_t>((frame - takeOver + gridPhase_) /
                                    static_cast<std::uint64_t>(options_.framesPerDecision));
}

int StageSolver::nthBandAround(int previous, int choice, std::size_t decision) const {
    // 0, +1, -1, +2, -2, ... (or -1 first) skipping bands outside the screen.
    const int firstSide = aboveFirst(decision) ? 1 : 0;
    int found = -1;
    for (int step = 0, seen = 0; seen <= choice && step <= 2 * options_.bands; ++step) {
        const int distance = (step + 1) / 2;
        const int band = step % 2 == firstSide ? previous + distance : previous - distance;
        if (band < 0 || band >= options_.bands) {
            continue;
        }
        found = band;
        ++seen;
    }
    return found;
}

int StageSolver::bandOf(std::size_t decision) const {
    int band = options_.bands / 2;
    for (std::size_t i = 0; i <= decision && i < choices_.size(); ++i) {
        band = nthBandAround(band, choices_[i], i);
    }
    return band;
}

StageSolver::RunEnd StageSolver::play(std::vector<nimbus::ReplayEvent>& events) {
    events = startTouches(touchPixel_);
    flight_.clear();
    game_.startRun(stage_);
    std::uint64_t takeOver = 0;
    bool holding = false;
    std::size_t nextStartTouch = 0;
    int band = -1;
    std::size_t bandDecision = SIZE_MAX;
    while (game_.frameNumber() < options_.maxFrames) {
        const std::uint64_t frame = game_.frameNumber() + 1;
        const nimbus::ReplayEvent* touch = nullptr;
        if (nextStartTouch < events.size() && events[nextStartTouch].frame == frame) {
            touch = &events[nextStartTouch++];
        }
        StageLayer* stage = game_.stage();
        GamePlayer* player = stage ? stage->getPlayer() : nullptr;
        if (!takeOver && player && player->getStatus() == GamePlayer::Jet) {
            takeOver = frame;
        }
        if (takeOver) {
            const std::size_t decision = decisionAt(frame, takeOver);
            if (decision != bandDecision) {
                if (decision >= choices_.size()) {
                    choices_.resize(decision + 1, 0);
                }
                band = bandOf(decision);
                bandDecision = decision;
            }
            const float height = stage->getContentSize().height;
            const float target =
                height * (static_cast<float>(band) + 0.5f) / static_cast<float>(options_.bands);
            // Where the player will be a moment from now, so the finger
            // acts before the climb or the fall overshoots.
            const float y = player->getPositionY() + player->getJetSpeedY() * LOOK_AHEAD;
            const bool hold = y < target - HOLD_SLACK || (holding && y < target + HOLD_SLACK);
            if (hold != holding) {
                holding = hold;
                events.push_back({frame,
                                  hold ? nimbus::TouchPhase::BEGAN : nimbus::TouchPhase::ENDED,
                                  touchPixel_});
                touch = &events.back();
                nextStartTouch = events.size();
            }
        }
        game_.frame(touch);
        if (takeOver && player) {
            flight_.push_back(player->getPosition());
        }
        if (game_.outcome() != HeadlessGame::Outcome::Running) {
            break;
        }
    }
    const RunEnd end{game_.outcome(), game_.frameNumber(), takeOver};
    // The finger comes off, so the next run starts with none down.
    if (holding) {
        events.push_back({end.frame + 1, nimbus::TouchPhase::ENDED, touchPixel_});
        game_.frame(&events.back());
    }
    return end;
}

bool StageSolver::backtrack(std::size_t deathDecision) {
    // Deaths that do not get further reach further back, a decision more
    // for every few of them.
    if (deathDecision > furthestDeath_) {
        furthestDeath_ = deathDecision;
        deathsThere_ = 0;
    }
    const std::size_t lookback = static_cast<std::size_t>(options_.lookback);
    // Only deaths near the furthest point reached count as being stuck there.
    if (deathDecision + lookback >= furthestDeath_) {
        ++deathsThere_;
    }
    const std::size_t back = lookback + static_cast<std::size_t>(deathsThere_ / options_.bands);
    if (back > furthestDeath_ + lookback) {
        return false; // even from the start nothing gets past that point
    }
    const std::size_t at = furthestDeath_ > back ? furthestDeath_ - back : 0;
    choices_.resize(std::max(choices_.size(), at + 1));
    choices_.resize(at + 1);
    choices_[at] = (choices_[at] + 1) % options_.bands;
    const int previous = at == 0 ? options_.bands / 2 : bandOf(at - 1);
    if (nthBandAround(previous, choices_[at], at) < 0) {
        choices_[at] = 0;
    }
    return true;
}

StageSolver::Result StageSolver::solve() {
    Result result;
    choices_.clear();
    furthestDeath_ = 0;
    deathsThere_ = 0;
    for (result.runs = 1; result.runs <= options_.maxRuns; ++result.runs) {
        std::vector<nimbus::ReplayEvent> events;
        const RunEnd end = play(events);
        if (end.outcome == HeadlessGame::Outcome::Cleared) {
            result.cleared = true;
            result.events = std::move(events);
            result.flight = std::move(flight_);
            return result;
        }
        if (!end.takeOver) {
            return result; // the player never flew: nothing to search
        }
        if (!backtrack(decisionAt(end.frame, end.takeOver))) {
            return result;
        }
    }
    return result;
}

} // namespace aerilo::stagesolve
