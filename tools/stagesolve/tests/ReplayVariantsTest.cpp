#include "ReplayVariants.h"

#include "RampCell.h"
#include "SolverArguments.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aerilo::stagesolve {
namespace {

using nimbus::ReplayEvent;
using nimbus::TouchPhase;

std::vector<ReplayEvent> touchesAt(const std::vector<std::uint64_t>& frames) {
    std::vector<ReplayEvent> events;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        events.push_back(
            {frames[i], i % 2 == 0 ? TouchPhase::BEGAN : TouchPhase::ENDED, {320.0f, 576.0f}});
    }
    return events;
}

TEST(OneFrameShifts, MoveEachTouchWithoutPassingItsNeighbours) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> frames;
        std::uint64_t lastFrame;
        std::vector<FrameShift> expected;
    };
    const std::vector<Case> cases{
        {"apart: both ways each", {10, 20}, 100, {{0, -1}, {0, +1}, {1, -1}, {1, +1}}},
        {"frame 1 cannot go earlier", {1, 5}, 100, {{0, +1}, {1, -1}, {1, +1}}},
        {"a tap in one frame: the down cannot go later, the up not earlier",
         {7, 7},
         100,
         {{0, -1}, {1, +1}}},
        {"a frame apart: they may meet", {7, 8}, 100, {{0, -1}, {0, +1}, {1, -1}, {1, +1}}},
        {"touches after the run ended are left out",
         {10, 20, 300},
         200,
         {{0, -1}, {0, +1}, {1, -1}, {1, +1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, oneFrameShifts(touchesAt(c.frames), c.lastFrame));
    }
}

TEST(OneFrameShifts, ShiftMovesOnlyTheOneTouch) {
    const auto moved = shifted(touchesAt({10, 20}), {1, -1});
    EXPECT_EQ(10u, moved[0].frame);
    EXPECT_EQ(19u, moved[1].frame);
    EXPECT_EQ(TouchPhase::ENDED, moved[1].phase);
}

TEST(RampCell, CrossesFromChildToParentWhole) {
    const RampCell cell{.stage = 4,
                        .searchSeed = 7,
                        .cleared = true,
                        .runs = 939,
                        .variants = 612,
                        .clearing = 311,
                        .seconds = 12.5};
    const auto back = RampCell::fromLine(cell.line());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(4, back->stage);
    EXPECT_EQ(7u, back->searchSeed);
    EXPECT_TRUE(back->cleared);
    EXPECT_EQ(939, back->runs);
    EXPECT_EQ(311, back->clearing);
    EXPECT_DOUBLE_EQ(311.0 / 612.0, back->clearingShare());
    EXPECT_FALSE(RampCell::fromLine("").has_value()); // a child that died
}

TEST(SolverArguments, TellWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        const char* problem; // empty: accepted
    };
    const std::vector<Case> cases{
        {{"--stage", "2", "--out", "a.txt"}, ""},
        {{"--ramp", "--searches", "9"}, ""},
        {{"--stage", "3", "--variants", "r.txt", "--list"}, ""},
        {{"--stage", "2"}, "--stage and --out are needed"},
        {{"--variants", "r.txt"}, "--variants needs the --stage the replay plays"},
        {{"--ramp", "--searches", "0"}, "--searches wants a whole number from 1 to 99, got '0'"},
        {{"--stage", "1", "--out", "a", "--size", "640"}, "--size wants WxH, got '640'"},
        {{"--stage"}, "--stage wants a value"},
        {{"--fast"}, "unknown option --fast"},
        {{"--help"}, ""},
        {{"--stage", "2", "-h"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("aerilo_stagesolve")};
        for (const std::string& word : c.words) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        std::string problem;
        const auto parsed =
            parseSolverArguments(static_cast<int>(argv.size()), argv.data(), "res", 4000, problem);
        SCOPED_TRACE(c.words.front());
        EXPECT_EQ(std::string(c.problem), problem);
        EXPECT_EQ(problem.empty(), parsed.has_value());
    }
}

TEST(SolverArguments, KeepEachSeedApart) {
    std::vector<std::string> words{
        "aerilo_stagesolve", "--stage", "4", "--out", "a.txt", "--seed", "11",
        "--search-seed",     "3"};
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    std::string problem;
    const auto parsed =
        parseSolverArguments(static_cast<int>(argv.size()), argv.data(), "res", 4000, problem);
    ASSERT_TRUE(parsed.has_value()) << problem;
    EXPECT_EQ(std::optional<std::uint32_t>(11), parsed->seed);
    EXPECT_EQ(3u, parsed->searchSeed);
    EXPECT_EQ(4, parsed->stage);
}

} // namespace
} // namespace aerilo::stagesolve
