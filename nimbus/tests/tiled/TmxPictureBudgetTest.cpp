#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/PictureBudget.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/TextureCache.h"
#include "nimbus/tiled/TMXLayer.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "scene/PictureFiles.h"
#include "support/DirectorFixture.h"
#include "support/FileContents.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

namespace pictures = picture_files;

constexpr auto SIDE = static_cast<std::uint32_t>(PictureBudget::MAX_SIDE);

// A map written to a folder of its own with the pictures it names.
class TmxPictureBudgetTest : public DirectorFixture {
protected:
    struct ImageLayer {
        std::string name;
        std::string picture;
        bool keyed = false; // with a transparent colour
    };

    void SetUp() override {
        DirectorFixture::SetUp();
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(folder_.withSlash());
        files.setSearchPaths({""});
    }

    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        DirectorFixture::TearDown();
    }

    void picture(const std::string& name, const std::string& bytes) const {
        writeFile(folder_.path() / name, bytes);
    }

    // A map of one 8-pixel tile whose tileset's picture is `tileset`, with
    // `layers` over it.
    TMXTiledMap* load(const std::string& tileset, const std::vector<ImageLayer>& layers) const {
        std::string tmx = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="1" height="1" tilewidth="8" tileheight="8" infinite="0">
 <tileset firstgid="1" name="tiles" tilewidth="8" tileheight="8" tilecount="1" columns="1">
  <image source=")" + tileset +
                          R"(" width="8" height="8"/>
 </tileset>
 <layer id="1" name="ground" width="1" height="1"><data encoding="csv">1</data></layer>
)";
        int id = 2;
        for (const ImageLayer& layer : layers) {
            tmx += " <imagelayer id=\"" + std::to_string(id++) + "\" name=\"" + layer.name +
                   "\">\n  <image source=\"" + layer.picture + "\"" +
                   (layer.keyed ? " trans=\"ff00ff\"" : "") + "/>\n </imagelayer>\n";
        }
        tmx += "</map>\n";
        writeFile(folder_.path() / "map.tmx", tmx);
        return TMXTiledMap::create("map.tmx");
    }

private:
    TempDirectory folder_{"nimbus-tmx-picture-budget"};
};

// A tileset or image layer whose picture is too big or not a PNG is left out
// of a map that otherwise loads, the refusal logged.
TEST_F(TmxPictureBudgetTest, AMapLeavesOutPicturesTooBigOrNotPng) {
    picture("tiles.png", pictures::png(8, 8, 0xff0000ff));
    picture("huge.png", pictures::pngDeclaring(1000000, 1000000));
    picture("bitmap.png", pictures::bmp());
    picture("animation.gif", pictures::gif());
    struct Case {
        const char* picture;
        const char* refusal; // nothing when it loads
    };
    const Case cases[] = {{"tiles.png", nullptr},
                          {"huge.png", "1000000x1000000"},
                          {"bitmap.png", "not a PNG"},
                          {"animation.gif", "not a PNG"}};
    for (const Case& c : cases) {
        for (const bool keyed : {false, true}) {
            SCOPED_TRACE(std::string(c.picture) + (keyed ? ", keyed" : ""));
            TextureCache::getInstance().removeAllTextures();
            LogCapture log;
            TMXTiledMap* map = load(c.picture, {{"layer", c.picture, keyed}});
            ASSERT_NE(map, nullptr) << log.joined();
            TMXLayer* ground = map->getLayer("ground");
            ASSERT_NE(ground, nullptr);
            const Sprite* tile = ground->getTileAt({0, 0});
            EXPECT_EQ(tile && tile->getTexture(), c.refusal == nullptr) << "the tileset's picture";
            EXPECT_EQ(map->getImageLayer("layer") != nullptr, c.refusal == nullptr);
            if (c.refusal) {
                EXPECT_TRUE(log.hasError(c.picture) && log.hasError(c.refusal)) << log.joined();
            } else {
                EXPECT_TRUE(log.lines().empty()) << log.joined();
            }
        }
    }
}

// The biggest pictures each fit, but a map may not decode any number of
// them: the ones that would take it past its total are left out.
TEST_F(TmxPictureBudgetTest, AMapsPicturesTogetherHaveATotal) {
    picture("tiles.png", pictures::png(8, 8, 0xff0000ff));
    const std::int64_t biggest = std::int64_t{SIDE} * SIDE;
    const std::int64_t fitting = (PictureBudget::MAX_MAP_PIXELS - 64) / biggest;
    std::vector<ImageLayer> distinct;
    for (std::int64_t i = 0; i <= fitting; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        picture(name, pictures::pngDeclaring(SIDE, SIDE));
        distinct.push_back({name, name});
    }
    {
        LogCapture log;
        TMXTiledMap* map = load("tiles.png", distinct);
        ASSERT_NE(map, nullptr) << log.joined();
        for (std::int64_t i = 0; i < fitting; ++i) {
            EXPECT_NE(map->getImageLayer(distinct[i].name), nullptr) << i << "\n" << log.joined();
        }
        EXPECT_EQ(map->getImageLayer(distinct.back().name), nullptr);
        EXPECT_TRUE(log.hasError(distinct.back().picture) &&
                    log.hasError(std::to_string(PictureBudget::MAX_MAP_PIXELS)))
            << log.joined();
    }
    {
        // One picture the map names again and again is decoded once.
        std::vector<ImageLayer> same = distinct;
        for (ImageLayer& layer : same) {
            layer.picture = distinct[0].picture;
        }
        LogCapture log;
        TMXTiledMap* map = load("tiles.png", same);
        ASSERT_NE(map, nullptr) << log.joined();
        for (const ImageLayer& layer : same) {
            EXPECT_NE(map->getImageLayer(layer.name), nullptr) << layer.name;
        }
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }
}

} // namespace
} // namespace nimbus::test
