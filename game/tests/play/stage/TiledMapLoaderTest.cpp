#include "play/stage/TiledMapLoader.h"

#include "nimbus/scene/Sprite.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "tests/play/stage/StageFixture.h"

#include <gtest/gtest.h>

namespace aerilo::test {
namespace {

using nimbus::Value;
using nimbus::ValueMap;
using nimbus::Vec2;

class TiledMapLoaderTest : public StageFixture {
protected:
    // 5 x 3 tiles of 40 points: 200 x 120 points. Tile ids tell the cells apart.
    nimbus::TMXTiledMap* smallMap() {
        TestMapFile file(5, 3);
        file.tile("block", 0, 0, 1).tile("block", 4, 0, 2).tile("block", 0, 2, 3);
        file.tile("block", 4, 2, 0x80000000u | 4);
        file.marker("goal", 10, 20).marker("goal", 30, 40).marker("player", 100, 60);
        writeMap(1, 0, file);
        return nimbus::TMXTiledMap::create("stage1_0.tmx");
    }
};

TEST_F(TiledMapLoaderTest, TileCoordinatesCountRowsDownFromTheTopEdge) {
    nimbus::TMXTiledMap* map = smallMap();
    ASSERT_NE(map, nullptr);
    struct Case {
        Vec2 point;
        Vec2 tile;
    };
    const Case cases[] = {
        {{0, 120}, {0, 0}}, // the top edge is row 0
        {{0, 0}, {0, 3}},   // the bottom edge is the row below the map
        {{39.9f, 80.1f}, {0, 0}}, {{40, 80}, {1, 1}}, {{199, 1}, {4, 2}}, {{-1, 60}, {-1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TiledMapLoader::tileCoordForPosition(map, c.point), c.tile)
            << c.point.x << ", " << c.point.y;
    }
    EXPECT_EQ(TiledMapLoader::tileCoordForPosition(nullptr, {50, 50}), Vec2::ZERO);
}

TEST_F(TiledMapLoaderTest, MapLookUpsAnswerOnlyInsideTheMap) {
    nimbus::TMXTiledMap* map = smallMap();
    ASSERT_NE(map, nullptr);
    struct Case {
        Vec2 tile;
        std::uint32_t gid;
    };
    const Case cases[] = {{{0, 0}, 1},  {{4, 0}, 2},  {{0, 2}, 3}, {{4, 2}, 4}, {{2, 1}, 0},
                          {{-1, 0}, 0}, {{0, -1}, 0}, {{5, 0}, 0}, {{0, 3}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TiledMapLoader::getTileGIDAt(map, "block", c.tile), c.gid)
            << c.tile.x << ", " << c.tile.y;
        EXPECT_EQ(TiledMapLoader::getTileAt(map, "block", c.tile) != nullptr, c.gid != 0)
            << c.tile.x << ", " << c.tile.y;
    }
    // The corner tile stands on its cell: 40 points a side from (160, 0).
    nimbus::Sprite* corner = TiledMapLoader::getTileAt(map, "block", {4, 2});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getBoundingBox(), nimbus::Rect(160, 0, 40, 40));

    EXPECT_EQ(TiledMapLoader::getTileGIDAt(map, "thorny_path", {0, 0}), 0u);
    EXPECT_EQ(TiledMapLoader::getTileAt(map, "thorny_path", {0, 0}), nullptr);
    EXPECT_EQ(TiledMapLoader::getLayer(map, "thorny_path"), nullptr);
    EXPECT_EQ(TiledMapLoader::getTileAt(nullptr, "block", {0, 0}), nullptr);
    EXPECT_EQ(TiledMapLoader::getTileGIDAt(nullptr, "block", {0, 0}), 0u);
    EXPECT_EQ(TiledMapLoader::getTileGIDAt(static_cast<nimbus::TMXLayer*>(nullptr), {0, 0}), 0u);
    EXPECT_EQ(TiledMapLoader::getLayer(nullptr, "block"), nullptr);
    EXPECT_EQ(TiledMapLoader::getObjectGroup(nullptr, "trigger"), nullptr);
}

TEST_F(TiledMapLoaderTest, MarkersAreFoundByExactTypeAndTheFirstWins) {
    nimbus::TMXTiledMap* map = smallMap();
    ASSERT_NE(map, nullptr);
    // 40 x 40 at (100, 60): origin (100, 100), plus half the size.
    EXPECT_EQ(TiledMapLoader::getTypePositionFromTiledMap(map, "trigger", "player", true),
              Vec2(120, 120));
    EXPECT_EQ(TiledMapLoader::getTypePositionFromTiledMap(map, "trigger", "goal", false),
              Vec2(10, 60));
    for (const char* type : {"Goal", "goal ", "", "enemy"}) {
        EXPECT_EQ(TiledMapLoader::getTypePositionFromTiledMap(map, "trigger", type, false),
                  Vec2::ZERO)
            << '"' << type << '"';
    }
    EXPECT_EQ(TiledMapLoader::getTypePositionFromTiledMap(map, "enemy", "goal", false), Vec2::ZERO);
    EXPECT_EQ(TiledMapLoader::getTypePositionFromTiledMap(nullptr, "trigger", "goal", false),
              Vec2::ZERO);
}

TEST(TiledMapLoaderValues, NumbersReadFromTheirTextWithDefaultsAndTheNonNegativeRule) {
    const ValueMap properties{{"float", Value(7.9f)},      {"text", Value("7.9")},
                              {"width", Value(-3)},        {"empty", Value("")},
                              {"halves", Value("12.5px")}, {"word", Value("tall")}};
    struct IntCase {
        const char* key;
        int fallback;
        bool nonNegative;
        int expected;
    };
    const IntCase ints[] = {
        {"float", 0, false, 7},  {"text", 0, false, 7},    {"width", 0, true, 0},
        {"width", 0, false, -3}, {"missing", 4, false, 4}, {"missing", -1, true, 0},
        {"empty", 9, false, 9},  {"halves", 0, false, 12}, {"word", 5, false, 0}};
    for (const IntCase& c : ints) {
        EXPECT_EQ(TiledMapLoader::getObjectInfoValue(properties, c.key, c.fallback, c.nonNegative),
                  c.expected)
            << c.key << " " << c.nonNegative;
    }
    struct FloatCase {
        const char* key;
        float fallback;
        bool nonNegative;
        float expected;
    };
    const FloatCase floats[] = {{"float", 0.0f, false, 7.9f},   {"text", 0.0f, false, 7.9f},
                                {"width", 0.0f, true, 0.0f},    {"width", 0.0f, false, -3.0f},
                                {"missing", -1.0f, true, 0.0f}, {"missing", 0.5f, true, 0.5f},
                                {"halves", 0.0f, false, 12.5f}};
    for (const FloatCase& c : floats) {
        EXPECT_FLOAT_EQ(
            TiledMapLoader::getObjectInfoValue(properties, c.key, c.fallback, c.nonNegative),
            c.expected)
            << c.key << " " << c.nonNegative;
    }
    EXPECT_EQ(properties.size(), 6u);
}

TEST(TiledMapLoaderValues, ObjectRectangleStandsOnItsTopAndTheGidKeepsItsFlipBits) {
    const ValueMap properties{{"x", Value(-8.0f)},
                              {"y", Value(60.0f)},
                              {"width", Value(-3.0f)},
                              {"height", Value(40.0f)},
                              {"gid", Value("2147483653")}};
    EXPECT_EQ(TiledMapLoader::getObjectRect(properties), nimbus::Rect(-8, 100, 0, 40));
    EXPECT_EQ(TiledMapLoader::getObjectRect({}), nimbus::Rect());

    const std::uint32_t mirrored = TiledMapLoader::getObjectGID(properties);
    EXPECT_EQ(mirrored & 0x0FFFFFFFu, 5u);
    EXPECT_TRUE(mirrored & 0x80000000u);
    EXPECT_FALSE(mirrored & 0x40000000u);
    // The same tile kept as a signed 32-bit number.
    EXPECT_EQ(TiledMapLoader::getObjectGID({{"gid", Value(-2147483643)}}), mirrored);
    EXPECT_EQ(TiledMapLoader::getObjectGID({{"gid", Value(1342177282u)}}), 1342177282u);
    EXPECT_EQ(TiledMapLoader::getObjectGID({}), 0u);
}

} // namespace
} // namespace aerilo::test
