#include "nimbus/base/Ref.h"
#include "nimbus/core/ReplayReader.h"
#include "nimbus/scene/Scene.h"
#include "play/GameEvents.h"
#include "play/GameScene.h"
#include "tests/play/stage/StageEventLog.h"
#include "tests/support/GameFixture.h"

#include <cstdint>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace aerilo::test {
namespace {

// Resident memory of this process, in bytes.
std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// glibc moves its threshold between heap and mapped blocks as blocks come and
// go, so resident memory can climb a step long after the start with nothing
// leaked; a fixed threshold leaves only what the game keeps.
void fixAllocatorThresholds() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

int runsWanted() {
    const char* wanted = std::getenv("AERILO_SOAK_RUNS");
    return wanted ? std::max(1, std::atoi(wanted)) : 200;
}

// The address sanitizer keeps freed memory in quarantine, so resident memory
// grows under it by design; its leak check stands in for this one there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MEASURES_MEMORY = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool MEASURES_MEMORY = false;
#else
constexpr bool MEASURES_MEMORY = true;
#endif
#else
constexpr bool MEASURES_MEMORY = true;
#endif

// Stage 1 played again and again in one process, a clear and a crash in
// turn, each from its recorded input in a fresh game scene. Whatever a run
// makes must go with it: between runs the engine holds as many objects as
// after the first run, and resident memory stays flat once the first ten
// runs have warmed every cache. $AERILO_SOAK_RUNS sets the count
// (200 unless told; scripts/soak.sh asks for 1,000).
class StageOneSoakTest : public GameFixture {
protected:
    static std::vector<nimbus::ReplayEvent> replay(const char* name) {
        const nimbus::ReplayReader::Result read = nimbus::ReplayReader::read(
            (std::filesystem::path(AERILO_GAME_TEST_FIXTURES) / "replays" / name).string());
        EXPECT_TRUE(read.ok()) << read.error;
        return read.events;
    }

    // One run from the game scene's first frame to its end; true when it cleared.
    bool play(const std::vector<nimbus::ReplayEvent>& events) {
        GameScene* game = GameScene::createWithGameMode(GameModeNormal, 1);
        EXPECT_NE(game, nullptr);
        director().replaceScene(game);
        const StageEventLog log;
        for (std::uint64_t frame = 1;
             frame <= 90 * 60 && log.values(game_events::GAME_END.name).empty(); ++frame) {
            for (const nimbus::ReplayEvent& event : events) {
                if (event.frame == frame) {
                    touch(event.phase, event.framePixel);
                }
            }
            frames(1);
        }
        EXPECT_EQ(log.values(game_events::GAME_END.name).size(), 1u);
        return !log.values(game_events::GAME_END.name).empty() &&
               log.values(game_events::GAME_END.name)[0].asBool();
    }

    // An empty scene in front, the run's scene gone with everything it held.
    void betweenRuns() {
        director().replaceScene(nimbus::Scene::create());
        frames(2);
    }
};

TEST_F(StageOneSoakTest, RunAfterRunLeavesNothingBehind) {
    const std::vector<nimbus::ReplayEvent> clear = replay("stage1_clear.txt");
    const std::vector<nimbus::ReplayEvent> crash = replay("stage1_crash.txt");
    constexpr int WARM_UP = 10;
    constexpr std::int64_t MEMORY_SLACK = 2 << 20;
    fixAllocatorThresholds();
    std::size_t liveAfterFirst = 0;
    std::int64_t residentAfterWarmUp = 0;
    std::int64_t residentMost = 0;
    const int runs = runsWanted();
    for (int run = 1; run <= runs; ++run) {
        const bool clears = run % 2 == 1;
        ASSERT_EQ(play(clears ? clear : crash), clears) << "run " << run;
        betweenRuns();
        const std::size_t live = nimbus::Ref::liveCount();
        if (run == 1) {
            liveAfterFirst = live;
        }
        ASSERT_EQ(live, liveAfterFirst) << "engine objects left behind by run " << run;
        if (run == WARM_UP) {
            residentAfterWarmUp = residentBytes();
        }
        if (run > WARM_UP) {
            residentMost = std::max(residentMost, residentBytes());
        }
    }
    if (MEASURES_MEMORY && runs > WARM_UP) {
        EXPECT_LE(residentMost - residentAfterWarmUp, MEMORY_SLACK)
            << "resident memory grew from " << residentAfterWarmUp << " to " << residentMost
            << " bytes over " << runs - WARM_UP << " runs";
    }
}

} // namespace
} // namespace aerilo::test
