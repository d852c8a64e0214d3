#pragma once

#include "nimbus/base/Size.h"
#include "nimbus/core/ReplayEvent.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace nimbus {
class EventListenerCustom;
} // namespace nimbus

namespace aerilo {
class AppDelegate;
class GameScene;
class StageLayer;
} // namespace aerilo

namespace aerilo::headless {

// The game launched as the host launches it headless (no drawing, no sound),
// able to play a stage again and again from its first frame: each run is a
// new game scene of that stage with the random numbers seeded again, and
// frame 1 is the one that shows it, as under `aerilo --headless --stage N
// --replay FILE` with that seed.
class HeadlessGame {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    // `saves` is a scratch folder for the store the runs write; `seed`
    // seeds the game's random numbers at the launch and at every run.
    HeadlessGame(const std::filesystem::path& resources, const std::filesystem::path& saves,
                 nimbus::Size frame, std::uint32_t seed);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    bool launched() const { return launched_; }

    // How a run ended.
    enum class Outcome { Running, Cleared, Died };

    // Starts a new run of `stage`; false when the stage cannot be made.
    bool startRun(int stage);
    // Plays one frame, after queueing `touch` for it when given.
    void frame(const nimbus::ReplayEvent* touch);
    // Plays the next frame with every touch of `events` from `next` on that
    // is due by it, in their order, as the host plays a replay file; moves
    // `next` past them and gives them back.
    std::span<const nimbus::ReplayEvent> frameOf(const std::vector<nimbus::ReplayEvent>& events,
                                                 std::size_t& next);
    std::uint64_t frameNumber() const { return frame_; }
    Outcome outcome() const { return outcome_; }
    std::int64_t score() const;
    StageLayer* stage() const;

private:
    std::unique_ptr<AppDelegate> app_;
    std::uint32_t seed_;
    GameScene* game_ = nullptr;
    std::uint64_t frame_ = 0;
    Outcome outcome_ = Outcome::Running;
    bool launched_ = false;
    nimbus::EventListenerCustom* gameEndListener_ = nullptr;
};

} // namespace aerilo::headless

namespace aerilo::stagesolve {
// The solver was the first to play the headless game and names it as its own.
using headless::HeadlessGame;
} // namespace aerilo::stagesolve
