#include "WarningSurvey.h"

#include "OverlaidResources.h"
#include "StageFixture.h"
#include "StageRules.h"
#include "WarningTimes.h"

#include <gtest/gtest.h>

namespace aerilo::stagecheck::test {
namespace {

using headless::OverlaidResources;
using Properties = std::map<std::string, std::string>;

// Stage 9 of three maps: the start, a long open map with one enemy far
// along it, the goal. Nothing is deadly, so only the enemy can come at the
// player.
void writeStageWithOneEnemy(const FixtureFolder& folder, const Properties& script) {
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    FixtureMap middle;
    middle.width = 16;
    middle.objects["enemy"] = tileObject(7, "main_enemy_1", 3, 12, 8, script);
    folder.write("stage9_1.tmx", middle);
    folder.write("stage9_2.tmx", FixtureFolder::goalMap());
}

WarningTimes surveyed(const FixtureFolder& folder, int stage) {
    const OverlaidResources resources(AERILO_RESOURCES_DIR, folder.path());
    EXPECT_EQ(resources.problem(), "");
    return WarningTimes::of(WarningSurvey::everyShape(resources.root(), stage),
                            "stage" + std::to_string(stage) + "_*.tmx");
}

TEST(WarningSurveyTest, AStillEnemyShowsInTimeAtEveryShape) {
    const FixtureFolder folder;
    writeStageWithOneEnemy(folder, {});
    ASSERT_TRUE(StageRules::check(folder.read(9)).empty());
    const WarningTimes times = surveyed(folder, 9);
    for (const Refusal& refusal : times.refusals) {
        ADD_FAILURE() << refusal.line();
    }
    ASSERT_TRUE(times.shortest);
    EXPECT_EQ(times.shortest->sighting.file, "stage9_1.tmx");
    EXPECT_EQ(times.shortest->sighting.object, 7);
    // Carried by the scroll alone, it is shortest on the tallest screen, whose
    // player stands nearest the right edge in map points.
    EXPECT_EQ(times.shortest->shape.width, PHONE_SHAPES.back().width);
    EXPECT_GE(times.shortest->sighting.warning(), WarningTimes::LEAST_SECONDS);
    EXPECT_LT(times.shortest->sighting.warning(), 1.5);
}

TEST(WarningSurveyTest, AnEnemyDashingAtThePlayerIsRefusedNamingItsMapAndObject) {
    // It sets off as its map is made, past the right edge, and flies at the
    // player as fast again as the scroll.
    const FixtureFolder folder;
    writeStageWithOneEnemy(folder, {{"ActionType", "2"},
                                    {"ActionDuration", "2"},
                                    {"ActionPositionX", "-600"},
                                    {"ActionPositionY", "0"}});
    ASSERT_TRUE(StageRules::check(folder.read(9)).empty());
    const WarningTimes times = surveyed(folder, 9);
    ASSERT_EQ(times.refusals.size(), 1u);
    EXPECT_EQ(times.refusals[0].file, "stage9_1.tmx");
    EXPECT_EQ(times.refusals[0].object, "enemy object 7 (main_enemy_1)");
    EXPECT_NE(times.refusals[0].reason.find("before it reaches the player's column"),
              std::string::npos)
        << times.refusals[0].reason;
    ASSERT_TRUE(times.shortest);
    EXPECT_LT(times.shortest->sighting.warning(), WarningTimes::LEAST_SECONDS);
}

// The folder's maps of a stage stand in for all the built ones: a stage of
// two maps there is played as two maps, not with the build's later maps.
TEST(WarningSurveyTest, PlaysTheFolderMapsInPlaceOfTheBuiltOnes) {
    FixtureFolder folder;
    FixtureMap start = FixtureFolder::startMap();
    start.width = 16;
    start.objects["enemy"] = tileObject(3, "main_enemy_28", 3, 12, 4);
    folder.write("stage1_0.tmx", start);
    folder.write("stage1_1.tmx", FixtureFolder::goalMap());
    ASSERT_TRUE(StageRules::check(folder.read(1)).empty());
    const OverlaidResources resources(AERILO_RESOURCES_DIR, folder.path());
    ASSERT_EQ(resources.problem(), "");
    const WarningTimes::Survey survey =
        WarningSurvey::run(resources.root(), 1, PHONE_SHAPES.front());
    EXPECT_EQ(survey.problem, "");
    ASSERT_EQ(survey.sightings.size(), 1u);
    EXPECT_EQ(survey.sightings[0].file, "stage1_0.tmx");
    EXPECT_EQ(survey.sightings[0].kind, "main_enemy_28");
}

TEST(WarningSurveyTest, EveryCommittedStageShowsItsEnemiesInTime) {
    const StageFolder committed(AERILO_COMMITTED_STAGES, {AERILO_STAGECHECK_RESOURCES_STAGE});
    const OverlaidResources resources(AERILO_RESOURCES_DIR, AERILO_COMMITTED_STAGES);
    ASSERT_EQ(resources.problem(), "");
    ASSERT_FALSE(committed.stageNumbers().empty());
    for (int number : committed.stageNumbers()) {
        SCOPED_TRACE("stage " + std::to_string(number));
        const std::vector<WarningTimes::Survey> surveys =
            WarningSurvey::everyShape(resources.root(), number);
        ASSERT_EQ(surveys.size(), PHONE_SHAPES.size());
        const WarningTimes times =
            WarningTimes::of(surveys, "stage" + std::to_string(number) + "_*.tmx");
        for (const Refusal& refusal : times.refusals) {
            ADD_FAILURE() << refusal.line();
        }
        // Every stage has enemies in the player's way.
        EXPECT_TRUE(times.shortest);
    }
}

} // namespace
} // namespace aerilo::stagecheck::test
