#include "StageRules.h"

#include "StageFigures.h"
#include "StageFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace aerilo::stagecheck::test {
namespace {

using Properties = std::map<std::string, std::string>;

// Stage 9: map 0 with the start, map 1 with the goal and `enemies` in its
// enemy group, then `change` applied to the folder.
struct RefusalCase {
    const char* rule;
    std::function<void(FixtureMap& start, FixtureMap& goal, FixtureFolder& folder)> change;
    // The one refusal expected: its file and object exactly, a part of its reason.
    const char* file;
    const char* object;
    const char* reason;
};

FixtureMap& withEnemy(FixtureMap& map, const std::string& type, const Properties& properties,
                      int column = 1, int row = 3) {
    map.objects["enemy"] += tileObject(7, type, 3, column, row, properties);
    return map;
}

const RefusalCase REFUSAL_CASES[] = {
    {"a gap in the map indices",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder& folder) {
         folder.write("stage9_3.tmx", goal);
         goal.objects.erase("trigger");
     },
     "stage9_*.tmx", "map 2", "without gaps"},
    {"an index beyond the nine maps",
     [](FixtureMap&, FixtureMap&, FixtureFolder& folder) {
         FixtureMap map;
         folder.write("stage9_9.tmx", map);
     },
     "stage9_9.tmx", "map", "maps 0 to 8 only"},
    {"a name the game never makes",
     [](FixtureMap&, FixtureMap&, FixtureFolder& folder) {
         FixtureMap map;
         folder.write("stage9_02.tmx", map);
     },
     "stage9_02.tmx", "map", "never loads it"},
    {"no start marker",
     [](FixtureMap& start, FixtureMap&, FixtureFolder&) { start.objects.clear(); }, "stage9_*.tmx",
     "object group \"trigger\"", "no start marker"},
    {"a start marker at exactly (0, 0)",
     [](FixtureMap& start, FixtureMap&, FixtureFolder&) {
         start.objects["trigger"] =
             "  <object id=\"1\" type=\"player\" x=\"0\" y=\"960\" width=\"0\" height=\"0\"/>\n";
     },
     "stage9_*.tmx", "object group \"trigger\"", "no start marker"},
    {"no goal marker", [](FixtureMap&, FixtureMap& goal, FixtureFolder&) { goal.objects.clear(); },
     "stage9_*.tmx", "object group \"trigger\"", "no goal marker"},
    {"a goal left of the start",
     [](FixtureMap& start, FixtureMap& goal, FixtureFolder&) {
         std::swap(start.objects, goal.objects);
     },
     "stage9_*.tmx", "object group \"trigger\"", "does not lie to the right of the start"},
    {"no block layer",
     [](FixtureMap& start, FixtureMap&, FixtureFolder&) {
         start.tileLayers = {"decor", "thorny_path"};
     },
     "stage9_0.tmx", "layer \"block\"", "missing"},
    {"no thorny_path layer",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         goal.tileLayers = {"decor", "block"};
     },
     "stage9_1.tmx", "layer \"thorny_path\"", "missing"},
    {"no enemy group",
     [](FixtureMap& start, FixtureMap&, FixtureFolder&) { start.objectGroups = {"trigger"}; },
     "stage9_0.tmx", "object group \"enemy\"", "missing"},
    {"an enemy number the kinds skip",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) { withEnemy(goal, "main_enemy_10", {}); },
     "stage9_1.tmx", "enemy object 7 (main_enemy_10)", "unknown enemy type \"main_enemy_10\""},
    {"an enemy name in the wrong case",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) { withEnemy(goal, "Main_Enemy_1", {}); },
     "stage9_1.tmx", "enemy object 7 (Main_Enemy_1)", "unknown enemy type"},
    {"an enemy without a type",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) { withEnemy(goal, "", {}); }, "stage9_1.tmx",
     "enemy object 7", "no enemy type"},
    {"an enemy that is not a tile object",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         goal.objects["enemy"] = "  <object id=\"7\" type=\"main_enemy_1\" x=\"80\" y=\"80\" "
                                 "width=\"80\" height=\"80\"/>\n";
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "not a tile object"},
    {"ActionType 3, two flags at once",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "3"}, {"ActionDuration", "1"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionType \"3\" is not one of 1, 2, 4"},
    {"ActionType 128",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "128"}, {"ActionDuration", "1"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionType \"128\" is not one of"},
    {"ActionType 0", // the game reads it as no script; a map should leave it out
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "0"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionType \"0\" is not one of"},
    {"ActionType that is not a whole number", // the game would read "4x" as 4
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "4x"}, {"ActionDuration", "1"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionType \"4x\" is not one of"},
    {"a circle without its step",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "4"}, {"ActionDuration", "2"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "circle step ActionRotation is 0"},
    {"a circle step under one degree",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1",
                   {{"ActionType", "4"}, {"ActionDuration", "2"}, {"ActionRotation", "0.5"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "circle step ActionRotation is 0"},
    {"a move list without steps",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "16"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "move list with no steps"},
    {"a move list step that moves in no time",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1",
                   {{"ActionType", "16"},
                    {"ActionMoveCount", "2"},
                    {"ActionMove[1]Duration", "1"},
                    {"ActionMove[1]PositionX", "50"},
                    {"ActionMove[2]PositionX", "-50"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionMove[2]Duration 0 is not above 0"},
    {"a move back and forth in no time",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "1"}, {"ActionPositionY", "100"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionDuration 0 is not above 0"},
    {"a loop with a negative duration",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "8"}, {"ActionDuration", "-2"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionDuration -2 is not above 0"},
    {"a rotation in no time",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {{"ActionType", "64"}, {"ActionRotation", "90"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "a RotateByLoop needs one"},
    {"a spin in no time",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1",
                   {{"ActionType", "2"},
                    {"ActionDuration", "3"},
                    {"ActionPositionX", "-300"},
                    {"ActionRollingRotation", "360"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "ActionRollingDuration 0 is not above 0"},
    {"an enemy right of its map",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) { withEnemy(goal, "main_enemy_1", {}, 4); },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "outside its map"},
    {"an enemy below its map",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_1", {}, 1, 12);
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_1)", "outside its map"},
    // The game draws the 240 x 80 pixel bat at its own size from the box's
    // corner, turned with it: its polygons reach 74.5 points past the box.
    {"an enemy box smaller than its picture",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         withEnemy(goal, "main_enemy_3", {{"custom_rotation", "90"}});
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_3)",
     "hit polygons reach 74.5 points outside its box of 40 x 40 points"},
    // The thistle's head tops its 592-pixel frame, above a box only as tall
    // as the head's picture; hung upside down it fits (see below).
    {"an upright thistle in a box of its head's height",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         goal.objects["enemy"] = boxedObject(7, "main_enemy_21", 3, 0, 960, 110, 322);
     },
     "stage9_1.tmx", "enemy object 7 (main_enemy_21)", "135 points outside its box"},
    {"a marker above its map",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         goal.objects["trigger"] += tileObject(2, "sign", 42, 1, -2);
     },
     "stage9_1.tmx", "trigger object 2 (sign)", "outside its map"},
    {"a tile id beyond the tileset",
     [](FixtureMap& start, FixtureMap&, FixtureFolder&) { start.setCell("block", 2, 3, 51); },
     "stage9_0.tmx", "layer \"block\"", "tile (2, 3) has gid 51, beyond every tileset"},
    {"an enemy's tile id beyond the tileset",
     [](FixtureMap&, FixtureMap& goal, FixtureFolder&) {
         goal.objects["enemy"] = tileObject(7, "main_enemy_1", 77, 1, 3);
     },
     "stage9_1.tmx", "objectgroup \"enemy\"", "object 7 has gid 77"},
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.rule;
}

class StageRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StageRefusalTest, RefusesWithTheFileTheObjectAndTheReason) {
    const RefusalCase& c = GetParam();
    FixtureFolder folder;
    FixtureMap start = FixtureFolder::startMap();
    FixtureMap goal = FixtureFolder::goalMap();
    c.change(start, goal, folder);
    folder.write("stage9_0.tmx", start);
    folder.write("stage9_1.tmx", goal);

    const std::vector<Refusal> refusals = StageRules::check(folder.read(9));
    ASSERT_EQ(refusals.size(), 1u) << [&] {
        std::string all;
        for (const Refusal& r : refusals) {
            all += r.line() + "\n";
        }
        return all;
    }();
    EXPECT_EQ(refusals[0].file, c.file);
    EXPECT_EQ(refusals[0].object, c.object);
    EXPECT_NE(refusals[0].reason.find(c.reason), std::string::npos) << refusals[0].line();
}

INSTANTIATE_TEST_SUITE_P(EachRule, StageRefusalTest, ::testing::ValuesIn(REFUSAL_CASES),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             std::string name;
                             for (const char* c = info.param.rule; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// Every script written the way it can run, and the extras a map may give.
TEST(StageRulesTest, PassesEnemiesWhoseScriptsCanRun) {
    const Properties scripts[] = {
        {},
        {{"ActionType", "1"}, {"ActionDuration", "2"}, {"ActionPositionY", "100"}},
        {{"ActionType", "2"},
         {"ActionDuration", "3"},
         {"ActionRollingRotation", "360"},
         {"ActionRollingDuration", "1"}},
        {{"ActionType", "4"}, {"ActionDuration", "4"}, {"ActionRotation", "-30"}},
        {{"ActionType", "8"}, {"ActionDuration", "2"}, {"ActionPositionY", "-480"}},
        {{"ActionType", "16"},
         {"ActionMoveCount", "2"},
         {"ActionMove[1]Duration", "1"},
         {"ActionMove[1]PositionX", "50"},
         {"ActionMove[2]DelayTime", "1"}}, // a step that only waits
        {{"ActionType", "32"}, {"ActionDuration", "2"}, {"ActionRotation", "60"}},
        {{"ActionType", "64"}, {"ActionDuration", "2"}, {"ActionRotation", "360"}},
    };
    FixtureFolder folder;
    FixtureMap goal = FixtureFolder::goalMap();
    int id = 10;
    for (const Properties& script : scripts) {
        goal.objects["enemy"] += tileObject(id++, "main_enemy_5_l", 3, 1, 2, script);
    }
    goal.objects["enemy"] += boxedObject(id++, "main_dragon", 3 | 0x80000000u, 160, 200, 636, 156);
    // Hung upside down, the thistle's head lies at the bottom of its frame,
    // inside a box as tall as the head's picture.
    goal.objects["enemy"] += boxedObject(id++, "main_enemy_21", 3 | 0x40000000u, 0, 322, 110, 322);
    // Flipped both ways, anchored off the centre and turned: the polygons
    // turn with the box about the same point.
    goal.objects["enemy"] +=
        boxedObject(id++, "main_enemy_18", 3 | 0xC0000000u, 0, 700, 392, 306,
                    {{"anchor_x", "0.52"}, {"anchor_y", "0.3"}, {"custom_rotation", "37"}});
    // A tall kind that reaches into the map from above its top edge.
    goal.objects["enemy"] +=
        "  <object id=\"" + std::to_string(id++) +
        "\" type=\"main_enemy_13\" gid=\"3\" x=\"0\" y=\"200\" width=\"802\" height=\"802\"/>\n";
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    folder.write("stage9_1.tmx", goal);

    for (const Refusal& refusal : StageRules::check(folder.read(9))) {
        ADD_FAILURE() << refusal.line();
    }
}

// Two maps of 4 columns (160 points, overlapping by one) at stage scale 1: the
// start marker's middle at x 60, the goal's corner at 159 + 80.
TEST(StageFiguresTest, LengthRunsFromTheStartToTheGoalAtTheJetSpeed) {
    FixtureFolder folder;
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    folder.write("stage9_1.tmx", FixtureFolder::goalMap());

    const StageFigures figures = StageFigures::of(folder.read(9));
    EXPECT_FLOAT_EQ(figures.scale, 1.0f);
    ASSERT_TRUE(figures.distance);
    EXPECT_FLOAT_EQ(*figures.distance, 239.0f - 60.0f);
    EXPECT_FLOAT_EQ(*figures.seconds, 179.0f / 140.0f);
}

TEST(StageFiguresTest, CountsEnemiesByKindAndScript) {
    FixtureFolder folder;
    FixtureMap goal = FixtureFolder::goalMap();
    goal.objects["enemy"] = tileObject(3, "main_enemy_3", 3, 0, 0) +
                            tileObject(4, "main_dragon", 3, 1, 0, {{"ActionType", "64"}}) +
                            tileObject(5, "main_enemy_3", 3, 2, 0, {{"ActionType", "1"}}) +
                            tileObject(6, "main_enemy_3", 3, 3, 0);
    folder.write("stage9_0.tmx", FixtureFolder::startMap());
    folder.write("stage9_1.tmx", goal);

    const StageFigures figures = StageFigures::of(folder.read(9));
    ASSERT_EQ(figures.enemies.size(), 3u);
    EXPECT_EQ(figures.enemies[0].kind, "main_dragon");
    EXPECT_EQ(figures.enemies[0].script, "RotateByLoop");
    EXPECT_EQ(figures.enemies[1].kind, "main_enemy_3");
    EXPECT_EQ(figures.enemies[1].script, "MoveByRepeat");
    EXPECT_EQ(figures.enemies[1].count, 1);
    EXPECT_EQ(figures.enemies[2].script, "still");
    EXPECT_EQ(figures.enemies[2].count, 2);
    EXPECT_NE(figures.text(9).find("main_enemy_3 1 MoveByRepeat, 2 still"), std::string::npos)
        << figures.text(9);
}

// The narrowest column between the start and the goal, by the deadly areas of
// each tile id: whole tiles, a bar across, a thin upright vine.
struct GapCase {
    const char* what;
    std::vector<std::pair<int, std::uint32_t>> rowsOfColumn2; // (row, tile id) in "block"
    float gap;
};

void PrintTo(const GapCase& c, std::ostream* out) {
    *out << c.what;
}

class StageGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(StageGapTest, MeasuresTheLargestOpeningOfTheNarrowestColumn) {
    FixtureFolder folder;
    FixtureMap start = FixtureFolder::startMap();
    for (const auto& [row, id] : GetParam().rowsOfColumn2) {
        start.setCell("block", 2, row, id);
    }
    folder.write("stage9_0.tmx", start);
    folder.write("stage9_1.tmx", FixtureFolder::goalMap());

    const StageFigures figures = StageFigures::of(folder.read(9));
    ASSERT_TRUE(figures.narrowestGap);
    EXPECT_FLOAT_EQ(figures.narrowestGap->points, GetParam().gap);
    if (GetParam().gap < 480.0f) {
        EXPECT_EQ(figures.narrowestGap->fileName, "stage9_0.tmx");
        EXPECT_EQ(figures.narrowestGap->column, 2);
    }
}

const GapCase GAP_CASES[] = {
    {"open sky", {}, 480.0f},
    {"floor and ceiling of whole tiles", {{0, 1}, {1, 2}, {9, 21}, {10, 22}, {11, 34}}, 280.0f},
    // A bar across the middle of row 6 (16 to 24 points up its tile): the
    // larger side is the 240 points above row 6 plus the 16 above the bar.
    {"a bar across", {{6, 5}}, 256.0f},
    // An upright vine closes its slice over its whole tile only.
    {"an upright vine", {{0, 6}, {1, 6}, {2, 6}}, 360.0f},
    // A bend from the left edge to the top (26) in row 11 reaches 40 points up.
    {"a bend on the floor", {{11, 26}}, 440.0f},
    // Tiles that are scenery in a deadly layer do not kill.
    {"scenery in the block layer", {{4, 7}, {5, 8}}, 480.0f},
};

INSTANTIATE_TEST_SUITE_P(EachTileShape, StageGapTest, ::testing::ValuesIn(GAP_CASES),
                         [](const ::testing::TestParamInfo<GapCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace aerilo::stagecheck::test
