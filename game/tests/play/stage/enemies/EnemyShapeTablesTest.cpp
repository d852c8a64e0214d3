#include "play/stage/enemies/EnemyShapeTables.h"

#include "play/stage/enemies/EnemyKinds.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace aerilo {
namespace {

// What each kind's routine must add: its tag, the mirror axis, how many
// polygons of how many vertices, and the range its vertices span.
struct ExpectedShape {
    std::string routine;
    int shapeType;
    float width;
    float height;
    // vertex count -> number of polygons with that many vertices
    std::map<int, int> vertexCounts;
    float minX, maxX, minY, maxY;
};

const std::vector<ExpectedShape>& expectedShapes() {
    static const std::vector<ExpectedShape> shapes{
        {"initShape_Doragon_Shape", 1, 636, 156, {{6, 1}}, 0, 633, 50, 121},
        {"initShape_Enemy1", 10, 80, 80, {{12, 1}}, 0, 79.5f, 0, 80},
        {"initShape_Enemy2", 11, 80, 240, {{4, 5}}, 10, 70, 9, 232},
        {"initShape_Enemy3", 12, 240, 80, {{4, 5}}, 10, 229, 10, 69},
        {"initShape_Enemy4", 13, 171, 320, {{24, 1}, {8, 1}}, 21, 152, 20, 319},
        {"initShape_Enemy5_l", 14, 160, 45, {{4, 1}}, 0, 80, 45, 75},
        {"initShape_Enemy5_r", 15, 160, 45, {{4, 1}}, 80, 160, 45, 75},
        {"initShape_Enemy6", 16, 320, 320, {{18, 1}}, 14, 310, 9, 310},
        {"initShape_Enemy7", 17, 298, 232, {{6, 9}, {5, 2}, {4, 11}, {3, 13}}, 1, 296, 1, 230},
        {"initShape_Enemy8",
         18,
         392,
         306,
         {{7, 3}, {6, 9}, {5, 1}, {4, 15}, {3, 12}},
         1,
         391,
         0,
         305},
        {"initShape_Enemy9", 19, 320, 320, {{4, 3}}, 0, 320, 0, 320},
        {"initShape_Enemy11", 20, 162, 162, {{18, 1}}, 9, 153, 7, 154},
        {"initShape_Enemy12", 21, 242, 242, {{18, 1}}, 15, 229, 11, 230},
        {"initShape_Enemy13", 22, 802, 802, {{54, 1}, {6, 18}}, 2, 800, 2, 800},
        {"initShape_Enemy14", 23, 400, 60, {{7, 2}, {6, 3}, {4, 6}}, 1, 398, 2, 58},
        {"initShape_Enemy15", 24, 320, 50, {{8, 2}, {7, 2}, {6, 2}, {4, 5}}, 1, 319, 1, 50},
        {"initShape_Enemy16", 25, 171, 320, {{24, 1}, {6, 1}, {4, 4}, {3, 11}}, 1, 171, 1, 319},
        {"initShape_Enemy17", 26, 312, 244, {{4, 11}}, 1, 312, 2, 244},
        {"initShape_Enemy18", 27, 392, 306, {{4, 26}}, 9, 383, 1, 305},
        {"initShape_Enemy19", 28, 320, 320, {{4, 7}}, 0, 320, 0, 320},
        {"initShape_Enemy20", 29, 152, 288, {{15, 1}, {17, 1}, {4, 2}}, 1, 151, 1, 286},
        {"initShape_Enemy21", 30, 110, 322, {{10, 2}, {3, 11}}, 2, 109, 274, 592},
        {"initShape_Enemy22", 31, 82, 242, {{10, 1}, {12, 1}, {3, 7}}, 1, 81, 2, 240},
        {"initShape_Enemy23", 32, 54, 160, {{10, 1}, {8, 1}, {3, 7}}, 1, 53, 2, 158},
        {"initShape_Enemy25", 33, 80, 80, {{4, 1}}, 0, 320, 0, 320},
        {"initShape_Enemy26_l", 34, 320, 45, {{4, 1}}, 0, 160, 45, 75},
        {"initShape_Enemy26_r", 35, 320, 45, {{4, 1}}, 160, 320, 45, 75},
        {"initShape_Enemy27_l", 36, 640, 45, {{4, 1}}, 0, 320, 45, 75},
        {"initShape_Enemy27_r", 37, 640, 45, {{4, 1}}, 320, 640, 45, 75},
        {"initShape_Enemy28", 38, 80, 80, {{18, 1}}, 8, 72, 8, 72},
    };
    return shapes;
}

// Twice the signed area; negative for a clockwise polygon with y up.
double doubleSignedArea(const ShapePolygon& polygon) {
    double sum = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % polygon.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// Strictly convex and clockwise: every corner turns right, and the edges go
// round once.
bool isConvexClockwise(const ShapePolygon& polygon) {
    const std::size_t n = polygon.size();
    double turned = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const ShapePoint& a = polygon[i];
        const ShapePoint& b = polygon[(i + 1) % n];
        const ShapePoint& c = polygon[(i + 2) % n];
        const double cross = static_cast<double>(b.x - a.x) * (c.y - b.y) -
                             static_cast<double>(b.y - a.y) * (c.x - b.x);
        if (cross >= 0.0) {
            return false;
        }
        turned += std::atan2(cross, static_cast<double>(b.x - a.x) * (c.x - b.x) +
                                        static_cast<double>(b.y - a.y) * (c.y - b.y));
    }
    return std::fabs(turned + 2.0 * std::numbers::pi) < 1e-6;
}

bool isWholeOrHalf(float value) {
    return std::fabs(value * 2.0f - std::round(value * 2.0f)) < 1e-6f;
}

TEST(EnemyShapeTablesTest, EveryKindHasItsCountsTagAndRanges) {
    const auto& tables = enemyShapeTables();
    const auto& expected = expectedShapes();
    ASSERT_EQ(expected.size(), tables.size());
    int polygons = 0;
    int vertices = 0;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const EnemyShapeTable& table = *tables[k];
        const ExpectedShape& want = expected[k];
        SCOPED_TRACE(want.routine);
        EXPECT_EQ(want.routine, table.routine);
        EXPECT_EQ(want.shapeType, table.shapeType);
        EXPECT_EQ(want.width, table.imageWidth);
        EXPECT_EQ(want.height, table.imageHeight);

        std::map<int, int> counts;
        float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
        for (std::size_t p = 0; p < table.polygons.size(); ++p) {
            const ShapePolygon polygon = table.placedPolygon(p);
            ++counts[static_cast<int>(polygon.size())];
            polygons += 1;
            vertices += static_cast<int>(polygon.size());
            EXPECT_TRUE(isConvexClockwise(polygon)) << "polygon " << p;
            EXPECT_LT(doubleSignedArea(polygon), 0.0) << "polygon " << p;
            for (const ShapePoint& point : polygon) {
                EXPECT_TRUE(isWholeOrHalf(point.x) && isWholeOrHalf(point.y))
                    << "polygon " << p << " (" << point.x << ", " << point.y << ")";
                minX = std::min(minX, point.x);
                maxX = std::max(maxX, point.x);
                minY = std::min(minY, point.y);
                maxY = std::max(maxY, point.y);
            }
        }
        EXPECT_EQ(want.vertexCounts, counts);
        EXPECT_EQ(want.minX, minX);
        EXPECT_EQ(want.maxX, maxX);
        EXPECT_EQ(want.minY, minY);
        EXPECT_EQ(want.maxY, maxY);
    }
    EXPECT_EQ(240, polygons);
    EXPECT_EQ(1235, vertices);
}

TEST(EnemyShapeTablesTest, TablesFollowTheKindOrder) {
    const auto& kinds = enemyKinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(enemyShapeTables()[k], &enemyShapeTableForType(kinds[k].type))
            << kinds[k].typeName;
    }
    // Anything that is not one of the other kinds is drawn as the dragon.
    for (int type : {0, -1, 31, 1000}) {
        EXPECT_EQ(&shapeDoragon(), &enemyShapeTableForType(type)) << type;
    }
}

// The kinds whose polygons are written out in full in the game's design notes.
TEST(EnemyShapeTablesTest, PublishedTablesAreExact) {
    using Polygons = std::vector<std::vector<std::pair<float, float>>>;
    const std::vector<std::pair<const EnemyShapeTable*, Polygons>> published{
        {&shapeDoragon(), {{{38, 121}, {610, 120}, {633, 87}, {602, 50}, {41, 51}, {0, 78}}}},
        {&shapeEnemy1(),
         {{{28, 80},
           {50, 80},
           {72, 72},
           {79.5f, 57},
           {79, 20},
           {73, 7},
           {58, 0},
           {24, 0.5f},
           {9, 7},
           {0, 18},
           {0, 44},
           {9, 72}}}},
        {&shapeEnemy2(),
         {{{20, 221}, {60, 221}, {60, 19}, {20, 19}},
          {{26, 232}, {53, 232}, {60, 221}, {20, 221}},
          {{20, 19}, {60, 19}, {55, 9}, {26, 9}},
          {{60, 220}, {70, 215}, {70, 26}, {60, 20}},
          {{20, 20}, {10, 26}, {10, 215}, {20, 219}}}},
        {&shapeEnemy5_l(), {{{0, 75}, {80, 75}, {80, 45}, {0, 45}}}},
        {&shapeEnemy5_r(), {{{80, 75}, {160, 75}, {160, 45}, {80, 45}}}},
        {&shapeEnemy9(),
         {{{93, 227}, {227, 227}, {227, 93}, {93, 93}},
          {{154, 320}, {166, 320}, {166, 0}, {154, 0}},
          {{0, 166}, {320, 166}, {320, 154}, {0, 154}}}},
        {&shapeEnemy25(), {{{0, 320}, {320, 320}, {320, 0}, {0, 0}}}},
    };
    for (const auto& [table, polygons] : published) {
        SCOPED_TRACE(table->routine);
        ASSERT_EQ(polygons.size(), table->polygons.size());
        for (std::size_t p = 0; p < polygons.size(); ++p) {
            const ShapePolygon placed = table->placedPolygon(p);
            ASSERT_EQ(polygons[p].size(), placed.size());
            for (std::size_t v = 0; v < placed.size(); ++v) {
                EXPECT_EQ(polygons[p][v].first, placed[v].x) << p << ":" << v;
                EXPECT_EQ(polygons[p][v].second, placed[v].y) << p << ":" << v;
            }
        }
    }
}

// The strips of the paired kinds and kind 21 are written from their own
// origin and lifted by an offset.
TEST(EnemyShapeTablesTest, LiftedKindsCarryTheirOffset) {
    for (const EnemyShapeTable* table : {&shapeEnemy5_l(), &shapeEnemy5_r(), &shapeEnemy26_l(),
                                         &shapeEnemy26_r(), &shapeEnemy27_l(), &shapeEnemy27_r()}) {
        EXPECT_EQ(0.0f, table->offset.x) << table->routine;
        EXPECT_EQ(45.0f, table->offset.y) << table->routine;
    }
    EXPECT_EQ(272.0f, shapeEnemy21().offset.y);
}

} // namespace
} // namespace aerilo
