/*
 * Checks how sightings become refusals, a shortest warning and a line of text, with made-up frame
 * numbers in place of a played stage. Each test groups sightings into one survey per phone shape
 * and hands the surveys to WarningTimes::of with the file pattern that names the stage as a whole.
 */
#include "WarningTimes.h"

#include <gtest/gtest.h>

namespace aerilo::stagecheck::test {
namespace {

constexpr PhoneShape SHORT_PHONE{640, 960};
constexpr PhoneShape TALL_PHONE{1440, 3200};

// The warning is `reached` minus `shown`, in frames. The name stays empty, so the texts below fall
// back on the kind.
WarningTimes::Sighting sighting(const std::string& file, int object, long shown, long reached) {
    return {.file = file,
            .object = object,
            .name = "",
            .kind = "main_enemy_1",
            .shownFrame = shown,
            .reachedFrame = reached};
}

WarningTimes::Survey survey(PhoneShape shape, std::vector<WarningTimes::Sighting> sightings) {
    WarningTimes::Survey one;
    one.shape = shape;
    one.sightings = std::move(sightings);
    return one;
}

TEST(WarningTimesTest, TheBoundIsKeptInWholeFrames) {
    EXPECT_EQ(WarningTimes::LEAST_FRAMES, 72);
    // 72 frames pass and 71 do not. -30 is an enemy that reaches the player's column before it
    // shows, which counts as too short.
    const struct {
        long frames;
        bool refused;
    } cases[] = {{72, false}, {71, true}, {0, true}, {-30, true}, {400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        const WarningTimes times = WarningTimes::of(
            {survey(SHORT_PHONE, {sighting("stage9_1.tmx", 7, 100, 100 + c.frames)})},
            "stage9_*.tmx");
        EXPECT_EQ(times.refusals.size(), c.refused ? 1u : 0u);
    }
}

// An enemy short at several shapes is refused once, at its worst one; the
// stage's shortest is the least over every enemy and shape.
TEST(WarningTimesTest, EachEnemyIsRefusedOnceAtItsWorstShape) {
    // Enemy 7 has 60 frames on the short phone and 50 on the tall one, both under 72, so the tall
    // one is named: 50 frames at 60 a second are 0.83 s. Enemy 3 has 100 and 90 and passes.
    const WarningTimes times = WarningTimes::of(
        {survey(SHORT_PHONE,
                {sighting("stage9_1.tmx", 7, 100, 160), sighting("stage9_2.tmx", 3, 300, 400)}),
         survey(TALL_PHONE,
                {sighting("stage9_1.tmx", 7, 100, 150), sighting("stage9_2.tmx", 3, 300, 390)})},
        "stage9_*.tmx");
    ASSERT_EQ(times.refusals.size(), 1u);
    EXPECT_EQ(times.refusals[0].line(),
              "stage9_1.tmx: enemy object 7 (main_enemy_1): shows only 0.83 s before it "
              "reaches the player's column at 1440x3200 (at least 1.20 s on every phone shape)");
    ASSERT_TRUE(times.shortest);
    EXPECT_EQ(times.shortest->sighting.warningFrames(), 50);
    EXPECT_EQ(times.shortest->shape.height, TALL_PHONE.height);
    EXPECT_EQ(times.text(), "  shortest warning: 0.83 s, stage9_1.tmx enemy object 7 "
                            "(main_enemy_1) at 1440x3200 (at least 1.20 s)\n");
}

TEST(WarningTimesTest, ASurveyThatCouldNotPlayTheStageRefusesTheStage) {
    WarningTimes::Survey failed = survey(TALL_PHONE, {});
    failed.problem = "the survey run ended before the goal";
    // The sighting has 100 frames and passes, so the refusal comes from the failed survey alone
    // and carries the stage's pattern as its file.
    const WarningTimes times = WarningTimes::of(
        {survey(SHORT_PHONE, {sighting("stage9_1.tmx", 7, 100, 200)}), failed}, "stage9_*.tmx");
    ASSERT_EQ(times.refusals.size(), 1u);
    EXPECT_EQ(times.refusals[0].line(),
              "stage9_*.tmx: survey at 1440x3200: the survey run ended before the goal");
}

} // namespace
} // namespace aerilo::stagecheck::test
