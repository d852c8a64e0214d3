#include "TmxMapNodeFixture.h"
#include "nimbus/scene/Texture2D.h"
#include "nimbus/tiled/TmxParser.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

using TmxMapNodeDrawTest = TmxMapNodeFixture;

std::vector<std::size_t> vertexCounts(const std::vector<RecordingRenderer::Triangles>& drawn) {
    std::vector<std::size_t> counts;
    for (const RecordingRenderer::Triangles& triangles : drawn) {
        counts.push_back(triangles.vertices.size());
    }
    return counts;
}

TEST_F(TmxMapNodeDrawTest, EachLayerDrawsOnlyTheCellsThatCanBeOnScreen) {
    // encodings/map_csv.tmx is 200 x 120 points on a 320 x 480 screen.
    // Non-empty cells by column: "block" 2 2 2 2 2 (rows: 4 3 4),
    // "thorny_path" 1 2 1 2 1 (rows: 0 5 2).
    struct Case {
        const char* what;
        Vec2 position;
        float scale;
        // Six vertices a tile: "block", then "thorny_path".
        std::vector<std::size_t> vertices;
    };
    const std::vector<Case> cases = {
        {"whole", {0, 0}, 1, {11 * 6, 7 * 6}},
        {"last column", {-160, 0}, 1, {2 * 6, 1 * 6}},
        {"a point of the last column", {-199, 0}, 1, {2 * 6, 1 * 6}},
        {"touching the left edge", {-200, 0}, 1, {}},
        {"first column", {319, 0}, 1, {2 * 6, 1 * 6}},
        {"touching the right edge", {320, 0}, 1, {}},
        {"bottom row", {0, 440}, 1, {4 * 6, 2 * 6}},
        {"above the screen", {0, 480}, 1, {}},
        {"below the screen", {0, -120}, 1, {}},
        {"halved, three columns", {-50, 0}, 0.5f, {6 * 6, 4 * 6}},
        {"far away", {-1e9f, 1e9f}, 1, {}},
    };
    TMXTiledMap* map = show("encodings/map_csv.tmx");
    ASSERT_NE(map, nullptr) << log_.joined();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->setPosition(c.position);
        map->setScale(c.scale);
        const std::vector<RecordingRenderer::Triangles>& drawn = drawFrame();
        EXPECT_EQ(vertexCounts(drawn), c.vertices);
        for (const RecordingRenderer::Triangles& triangles : drawn) {
            EXPECT_NE(triangles.texture, nullptr);
            EXPECT_EQ(triangles.texture, drawn[0].texture);
            EXPECT_EQ(triangles.blend, BlendMode::ALPHA);
            EXPECT_EQ(triangles.vertices[0].color, Color4B::WHITE);
        }
    }
}

TEST_F(TmxMapNodeDrawTest, HiddenLayersWaitAndTilesetsPlaceTheirTiles) {
    // "back" (hidden, half opacity, moved by (2, 4) points) is tile 1
    // everywhere; "block" holds terrain tiles 9 and 10, the second upside
    // down, cut with a margin of 1 and a spacing of 2 from a 164 x 82
    // picture and drawn 4 pixels (2 points) low.
    TMXTiledMap* map = show("tiled_saved.tmx");
    ASSERT_NE(map, nullptr) << log_.joined();
    std::vector<RecordingRenderer::Triangles> drawn = drawFrame();
    ASSERT_EQ(vertexCounts(drawn), std::vector<std::size_t>{3 * 6});
    ASSERT_EQ(drawn[0].texture->getPixelsWide(), 164);
    // Tile 9 in cell (0, 1) and tile 10 in cell (1, 1): vertices 0..11, the
    // first of each the bottom-left corner, the third the top-right.
    const std::vector<Vertex>& terrain = drawn[0].vertices;
    EXPECT_EQ(terrain[0].position, Vec2(0, 78));
    EXPECT_EQ(terrain[2].position, Vec2(40, 118));
    EXPECT_TRUE(terrain[0].texCoord.fuzzyEquals({1.0f / 164, 81.0f / 82}, 1e-6f));
    EXPECT_TRUE(terrain[2].texCoord.fuzzyEquals({81.0f / 164, 1.0f / 82}, 1e-6f));
    EXPECT_EQ(terrain[6].position, Vec2(40, 78));
    EXPECT_TRUE(terrain[6].texCoord.fuzzyEquals({83.0f / 164, 1.0f / 82}, 1e-6f));
    EXPECT_TRUE(terrain[8].texCoord.fuzzyEquals({163.0f / 164, 81.0f / 82}, 1e-6f));

    // Row 1 standing on the screen's top edge still shows its 2 low points.
    map->setPosition(0, 400);
    EXPECT_EQ(vertexCounts(drawFrame()), std::vector<std::size_t>{3 * 6});

    map->setPosition(0, 0);
    map->getLayer("back")->setVisible(true);
    drawn = drawFrame();
    ASSERT_EQ(vertexCounts(drawn), (std::vector<std::size_t>{24 * 6, 3 * 6}));
    EXPECT_EQ(drawn[0].texture->getPixelsWide(), 320);
    EXPECT_EQ(drawn[0].vertices[0].position, Vec2(2, 124));
    EXPECT_EQ(drawn[0].vertices[0].color, Color4B(255, 255, 255, 128));
}

// Margins and spacings up to the int limit are read; a tile they push off
// its picture is not drawn.
TEST_F(TmxMapNodeDrawTest, TilesetsSpacedNearTheIntLimitDrawOnlyTilesOnThePicture) {
    struct Case {
        const char* grid;
        std::size_t tilesDrawn;
    };
    for (const Case& c : {Case{R"(columns="4" spacing="2147483600")", 1},
                          Case{R"(spacing="2147483647")", 1}, Case{R"(margin="1500000000")", 0},
                          Case{R"(margin="2147483647" spacing="2147483647")", 0}}) {
        SCOPED_TRACE(c.grid);
        const std::string xml = R"(<map orientation="orthogonal" width="2" height="1"
            tilewidth="80" tileheight="80">
          <tileset firstgid="1" name="tiles" tilewidth="80" tileheight="80" tilecount="8" )" +
                                std::string(c.grid) + R"(><image source="tiles.png"/></tileset>
          <layer name="l" width="2" height="1"><data encoding="csv">1,2</data></layer>
        </map>)";
        std::optional<TmxMap> parsed = TmxParser().parseString(xml, root() + "inline.tmx");
        ASSERT_TRUE(parsed) << log_.joined();
        TMXTiledMap* map = TMXTiledMap::createWithTmxMap(std::move(*parsed));
        ASSERT_NE(map, nullptr) << log_.joined();
        scene()->addChild(map);
        const std::vector<RecordingRenderer::Triangles>& drawn = drawFrame();
        std::size_t vertices = 0;
        for (const RecordingRenderer::Triangles& triangles : drawn) {
            vertices += triangles.vertices.size();
        }
        EXPECT_EQ(vertices, c.tilesDrawn * 6);
        EXPECT_NE(map->getLayer("l")->getTileAt({1, 0}), nullptr);
        map->removeFromParent();
    }
}

TEST_F(TmxMapNodeDrawTest, ALayerDrawsOneBatchForEachPicture) {
    const std::string xml = R"(<map orientation="orthogonal" width="4" height="1"
        tilewidth="80" tileheight="80">
      <tileset firstgid="1" name="tiles" tilewidth="80" tileheight="80" tilecount="8"
               columns="4"><image source="tiles.png" width="320" height="160"/></tileset>
      <tileset firstgid="9" source="tilesets/terrain.tsx"/>
      <layer name="mixed" width="4" height="1"><data encoding="csv">1,9,2,10</data></layer>
    </map>)";
    std::optional<TmxMap> parsed = TmxParser().parseString(xml, root() + "inline.tmx");
    ASSERT_TRUE(parsed) << log_.joined();
    TMXTiledMap* map = TMXTiledMap::createWithTmxMap(std::move(*parsed));
    ASSERT_NE(map, nullptr) << log_.joined();
    scene()->addChild(map);
    const std::vector<RecordingRenderer::Triangles>& drawn = drawFrame();
    ASSERT_EQ(vertexCounts(drawn), (std::vector<std::size_t>{2 * 6, 2 * 6}));
    EXPECT_EQ(drawn[0].texture->getPixelsWide(), 320);
    EXPECT_EQ(drawn[1].texture->getPixelsWide(), 164);
}

} // namespace
} // namespace nimbus::test
