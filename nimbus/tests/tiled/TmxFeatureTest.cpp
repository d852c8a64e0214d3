// Maps that use Tiled's group layers, templates, object shapes, image
// layers, keyed-out colours and old size-less tileset pictures, as Tiled
// writes them (features/, see the fixtures' README).
#include "TmxFixtureTest.h"
#include "nimbus/tiled/TmxGid.h"
#include "nimbus/tiled/TmxObjectValueMap.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace nimbus::test {
namespace {

using TmxFeatureTest = TmxFixtureTest;

TEST_F(TmxFeatureTest, GroupLayersAreFlattenedWithWhatTheyHandDown) {
    const std::optional<TmxMap> map = load("features/groups.tmx");
    ASSERT_TRUE(map) << log_.joined();
    EXPECT_TRUE(log_.lines().empty()) << log_.joined();

    // "scenery" moves by (8, 4) and halves; "hidden" in it moves by (1, 1) more and hides.
    struct Case {
        const char* name;
        int drawOrder;
        float offsetX, offsetY, opacity;
        bool visible;
    };
    const std::vector<Case> tileLayers = {{"ground", 0, 0, 0, 1, true},
                                          {"back", 1, 10, 4, 0.25f, true},
                                          {"deep", 2, 9, 5, 0.4f, false},
                                          {"front", 4, 0, 0, 1, true}};
    ASSERT_EQ(map->tileLayers.size(), tileLayers.size());
    for (std::size_t i = 0; i < tileLayers.size(); ++i) {
        const Case& c = tileLayers[i];
        SCOPED_TRACE(c.name);
        const TmxTileLayer* layer = map->findTileLayer(c.name);
        ASSERT_EQ(layer, &map->tileLayers[i]);
        EXPECT_EQ(layer->drawOrder, c.drawOrder);
        EXPECT_FLOAT_EQ(layer->offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(layer->offsetY, c.offsetY);
        EXPECT_FLOAT_EQ(layer->opacity, c.opacity);
        EXPECT_EQ(layer->visible, c.visible);
    }
    EXPECT_EQ(map->findTileLayer("deep")->tileIdAt(2, 0), 1u);

    const TmxObjectGroup* enemy = map->findObjectGroup("enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->offsetX, 9);
    EXPECT_FLOAT_EQ(enemy->offsetY, 7);
    EXPECT_FALSE(enemy->visible);
    ASSERT_EQ(enemy->objects.size(), 1u);
    EXPECT_EQ(enemy->objects[0].type, "bee");

    const TmxImageLayer* sky = map->findImageLayer("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->drawOrder, 3);
    EXPECT_FLOAT_EQ(sky->offsetX, 18);
    EXPECT_FLOAT_EQ(sky->offsetY, 24);
    EXPECT_FLOAT_EQ(sky->opacity, 0.5f);
    EXPECT_EQ(sky->imagePath, root() + "features/pattern.png");
    // Groups themselves are not layers.
    EXPECT_EQ(map->findTileLayer("scenery"), nullptr);
    EXPECT_EQ(map->findObjectGroup("hidden"), nullptr);
}

TEST_F(TmxFeatureTest, TemplatesLieUnderTheObjectsMadeFromThem) {
    const std::optional<TmxMap> map = load("features/templates.tmx");
    ASSERT_TRUE(map) << log_.joined();
    const std::vector<TmxObject>& objects = map->findObjectGroup("enemy")->objects;
    ASSERT_EQ(objects.size(), 3u);
    // The template's tile 2 of pattern.tsx is gid 4 in this map, where the
    // set starts at 3; the third object gives its own gid, mirrored.
    struct Case {
        const char* name;
        float x, width;
        std::uint32_t gid;
        float duration;
        bool delayed;
    };
    const std::vector<Case> cases = {{"bee", 80, 40, 4, 2, false},
                                     {"big bee", 160, 40, 4, 3, true},
                                     {"bee", 240, 40, 3 | TmxGid::FLIPPED_HORIZONTALLY, 2, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const TmxObject& object = objects[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(object.id, static_cast<int>(i) + 1);
        EXPECT_EQ(object.name, c.name);
        EXPECT_EQ(object.type, "bee");
        EXPECT_FLOAT_EQ(object.x, c.x);
        EXPECT_FLOAT_EQ(object.y, 160);
        EXPECT_FLOAT_EQ(object.width, c.width);
        EXPECT_FLOAT_EQ(object.height, 30);
        EXPECT_EQ(object.gid, c.gid);
        EXPECT_EQ(object.templatePath, root() + "features/templates/bee.tx");
        EXPECT_EQ(object.properties.at("ActionType").asInt(), 1);
        EXPECT_FLOAT_EQ(object.properties.at("ActionDuration").asFloat(), c.duration);
        EXPECT_EQ(object.properties.count("ActionFirstDelayTime"), c.delayed ? 1u : 0u);
    }
    // What the game reads of it.
    const ValueMap values = makeTmxObjectValueMap(*map, objects[1], 2.0f);
    EXPECT_EQ(values.at("type").asString(), "bee");
    EXPECT_EQ(values.at("gid").asString(), "4");
    EXPECT_FLOAT_EQ(values.at("width").asFloat(), 20);
    EXPECT_FLOAT_EQ(values.at("ActionFirstDelayTime").asFloat(), 1.5f);
}

TEST_F(TmxFeatureTest, ATemplateBringsItsTilesetWhenTheMapLacksIt) {
    // A map made by hand: the template's tileset goes after the map's own.
    const std::optional<TmxMap> map = TmxParser().parseString(
        R"(<map orientation="orthogonal" width="2" height="2" tilewidth="80" tileheight="80">
          <tileset firstgid="1" name="k" tilewidth="80" tileheight="80" tilecount="2">
            <image source="keyed.png"/></tileset>
          <objectgroup name="enemy">
            <object id="1" template="templates/bee.tx" x="1" y="2"/>
            <object id="2" template="templates/bee.tx" x="3" y="4"/>
          </objectgroup></map>)",
        root() + "features/inline.tmx");
    ASSERT_TRUE(map) << log_.joined();
    ASSERT_EQ(map->tilesets.size(), 2u);
    EXPECT_EQ(map->tilesets[1].firstGid, 3u);
    EXPECT_EQ(map->tilesets[1].sourcePath, root() + "features/pattern.tsx");
    for (const TmxObject& object : map->findObjectGroup("enemy")->objects) {
        EXPECT_EQ(object.gid, 4u);
    }
}

TEST_F(TmxFeatureTest, ShapesKeepTheirKindAndPointsInTheGamesPropertyMap) {
    const std::optional<TmxMap> map = load("features/shapes.tmx");
    ASSERT_TRUE(map) << log_.joined();
    // Map 240 pixels high; content scale 2.
    struct Case {
        const char* name;
        const char* shape; // nullptr: no "shape" key
        std::vector<std::pair<float, float>> points;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"oval", "ellipse", {}, nullptr},
        {"spot", "point", {}, nullptr},
        {"wedge", "polygon", {{0, 0}, {20, -5}, {-10, -15}}, nullptr},
        {"path", "polyline", {{0, 0}, {30, 20}, {60, 0}}, nullptr},
        {"sign", "text", {}, "Fly on"},
        {"box", nullptr, {}, nullptr},
    };
    const std::vector<TmxObject>& objects = map->findObjectGroup("shapes")->objects;
    ASSERT_EQ(objects.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const ValueMap values = makeTmxObjectValueMap(*map, objects[i], 2.0f);
        EXPECT_EQ(values.at("name").asString(), c.name);
        EXPECT_EQ(values.count("shape"), c.shape ? 1u : 0u);
        if (c.shape) {
            EXPECT_EQ(values.at("shape").asString(), c.shape);
        }
        EXPECT_EQ(values.count("points"), c.points.empty() ? 0u : 1u);
        if (!c.points.empty()) {
            const ValueVector& points = values.at("points").asValueVector();
            ASSERT_EQ(points.size(), c.points.size());
            for (std::size_t p = 0; p < points.size(); ++p) {
                EXPECT_FLOAT_EQ(points[p].asValueMap().at("x").asFloat(), c.points[p].first);
                EXPECT_FLOAT_EQ(points[p].asValueMap().at("y").asFloat(), c.points[p].second);
            }
        }
        EXPECT_EQ(values.count("text"), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(values.at("text").asString(), c.text);
        }
    }
    // A polygon's corners count from its TMX position: (100, 100) is (50, 70) points.
    const ValueMap wedge = makeTmxObjectValueMap(*map, objects[2], 2.0f);
    EXPECT_FLOAT_EQ(wedge.at("x").asFloat(), 50);
    EXPECT_FLOAT_EQ(wedge.at("y").asFloat() + wedge.at("height").asFloat(), 70);
}

TEST_F(TmxFeatureTest, PicturesKeyOutTheirTransparentColour) {
    const std::optional<TmxMap> map = load("features/trans.tmx");
    ASSERT_TRUE(map) << log_.joined();
    ASSERT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tilesets[0].transparentColor, 0xff00ffu);
    ASSERT_EQ(map->imageLayers.size(), 1u);
    EXPECT_EQ(map->imageLayers[0].transparentColor, 0xff00ffu);
    EXPECT_FALSE(load("features/image_layer.tmx")->imageLayers[0].transparentColor);
}

TEST_F(TmxFeatureTest, ATilesetPictureWithoutASizeIsMeasured) {
    const std::optional<TmxMap> map = load("features/sizeless_image.tmx");
    ASSERT_TRUE(map) << log_.joined();
    const TmxTileset& tileset = map->tilesets.at(0);
    EXPECT_EQ(tileset.imageWidth, 160);
    EXPECT_EQ(tileset.imageHeight, 80);
    EXPECT_EQ(tileset.columns, 2);
    EXPECT_EQ(tileset.tileCount, 2);
}

// A stage's maps share their tileset and templates: one parser reads each
// file once, so a change after that is not seen until a new parser.
TEST_F(TmxFeatureTest, OneParserReadsASharedTilesetOnce) {
    const TempDirectory stage("nimbus-tmx-shared");
    const std::string folder = stage.withSlash();
    FileUtils::getInstance().setResourceRoot(folder);
    const auto tileset = [&](int tileCount) {
        std::ofstream(folder + "shared.tsx")
            << R"(<tileset name="s" tilewidth="80" tileheight="80" tilecount=")" << tileCount
            << R"(" columns="1"><image source="shared.png" width="80" height="80"/></tileset>)";
    };
    std::ofstream(folder + "shared.png") << "not read";
    tileset(1);
    const std::string map = R"(<map orientation="orthogonal" width="1" height="1"
        tilewidth="80" tileheight="80"><tileset firstgid="1" source="shared.tsx"/></map>)";
    const TmxParser parser;
    EXPECT_EQ(parser.parseString(map, folder + "a.tmx")->tilesets[0].tileCount, 1);
    tileset(7);
    EXPECT_EQ(parser.parseString(map, folder + "b.tmx")->tilesets[0].tileCount, 1);
    EXPECT_EQ(TmxParser().parseString(map, folder + "b.tmx")->tilesets[0].tileCount, 7);
}

} // namespace
} // namespace nimbus::test
