// Maps of features/ drawn on the software surface, one frame pixel a map
// pixel (80-pixel tiles are 40 points at content scale 2, two frame pixels a
// point); where Tiled is installed, beside what tmxrasterizer draws.
#include "nimbus/io/FileUtils.h"
#include "nimbus/render/FrameImage.h"
#include "nimbus/render/SdlRenderer.h"
#include "nimbus/render/SoftwareSurfaceTarget.h"
#include "nimbus/scene/Sprite.h"
#include "nimbus/scene/Texture2D.h"
#include "nimbus/tiled/TMXTiledMap.h"
#include "support/DirectorFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace nimbus::test {
namespace {

constexpr int FRAME_HEIGHT = 960;

class TmxFeatureDrawTest : public DirectorFixture {
protected:
    static std::string root() { return std::string(NIMBUS_TEST_FIXTURES) + "/tiled/"; }

    void SetUp() override {
        DirectorFixture::SetUp();
        FileUtils& files = FileUtils::getInstance();
        files.setResourceRoot(root());
        files.setSearchPaths({""});
        files.setWritablePath(writable_.withSlash());
        renderer_ = std::make_unique<SdlRenderer>(SoftwareSurfaceTarget::create(640, 960));
        director().setRenderer(renderer_.get());
    }

    void TearDown() override {
        director().setRenderer(nullptr);
        DirectorFixture::TearDown();
    }

    // The map at the frame's bottom-left corner, drawn once.
    TMXTiledMap* draw(const std::string& file) {
        TMXTiledMap* map = TMXTiledMap::create(file);
        if (map) {
            scene()->addChild(map);
            frames(1);
            frame_ = renderer_->readFrame();
        }
        return map;
    }

    // The frame's pixel under pixel (x, y) of a map `mapHeight` pixels high.
    Color4B mapPixel(int x, int y, int mapHeight) const {
        return frame_.pixelAt(x, FRAME_HEIGHT - mapHeight + y);
    }

    LogCapture log_;
    TempDirectory writable_{"nimbus-tmx-draw"};
    FrameImage frame_;

private:
    std::unique_ptr<SdlRenderer> renderer_;
};

::testing::AssertionResult sameColour(const Color4B& a, const Color4B& b, int tolerance) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ") against (" << int(b.r)
           << ", " << int(b.g) << ", " << int(b.b) << ")";
}

// Both tiles of the pattern in all eight combinations of the flip bits:
// every pixel as tmxrasterizer (Tiled's own drawing) puts it.
TEST_F(TmxFeatureDrawTest, FlippedTilesDrawTheSamePixelsAsTiled) {
    if (std::system("command -v tmxrasterizer > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tmxrasterizer (Debian package tiled) is not installed";
    }
    const std::string picture = writable_.withSlash() + "flips.png";
    const std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing '" +
                                root() + "features/flips.tmx' '" + picture + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const RefPtr<Texture2D> tiled = Texture2D::createWithFile(picture);
    ASSERT_TRUE(tiled);
    ASSERT_EQ(tiled->getPixelsWide(), 640);
    ASSERT_EQ(tiled->getPixelsHigh(), 160);
    ASSERT_NE(draw("features/flips.tmx"), nullptr) << log_.joined();
    int differing = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 640; ++x) {
            const std::uint8_t* want = &tiled->getPixels()[(y * 640 + x) * 4];
            const Color4B got = mapPixel(x, y, 160);
            if (got.r != want[0] || got.g != want[1] || got.b != want[2]) {
                if (differing++ < 5) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") of tile column " << x / 80;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TmxFeatureDrawTest, ImageLayersDrawAtTheirOffsetWithTheirOpacity) {
    ASSERT_NE(draw("features/image_layer.tmx"), nullptr) << log_.joined();
    // The pattern's pixel (10, 20) of tile 0 is (30, 60, 64); halved over black.
    EXPECT_TRUE(sameColour(mapPixel(130, 60, 240), Color4B(15, 30, 32, 255), 1));
    // Its tile 1 starts 80 pixels further; its own block tile is drawn as is.
    EXPECT_TRUE(sameColour(mapPixel(210, 60, 240), Color4B(15, 30, 96, 255), 1));
    EXPECT_TRUE(sameColour(mapPixel(30, 60, 240), Color4B(90, 180, 64, 255), 0));
    // Beside and below the picture, nothing.
    EXPECT_TRUE(sameColour(mapPixel(119, 60, 240), Color4B::BLACK, 0));
    EXPECT_TRUE(sameColour(mapPixel(130, 120, 240), Color4B::BLACK, 0));
    EXPECT_TRUE(sameColour(mapPixel(130, 39, 240), Color4B::BLACK, 0));
}

TEST_F(TmxFeatureDrawTest, TheTransparentColourIsKeyedOut) {
    ASSERT_NE(draw("features/trans.tmx"), nullptr) << log_.joined();
    const Color4B green(0, 200, 0, 255);
    // Tiles in row 0, the image layer in row 1; magenta around the squares.
    for (int top : {0, 80}) {
        for (int left : {0, 80}) {
            SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
            EXPECT_TRUE(sameColour(mapPixel(left + 40, top + 40, 240), green, 0));
            EXPECT_TRUE(sameColour(mapPixel(left + 5, top + 5, 240), Color4B::BLACK, 0));
            EXPECT_TRUE(sameColour(mapPixel(left + 70, top + 50, 240), Color4B::BLACK, 0));
        }
    }
}

TEST_F(TmxFeatureDrawTest, LayersInGroupsStandInTheMapAsIfAtTheTop) {
    TMXTiledMap* map = draw("features/groups.tmx");
    ASSERT_NE(map, nullptr) << log_.joined();
    struct Case {
        const char* name;
        int z;
        bool visible;
        std::uint8_t opacity;
    };
    for (const Case& c : {Case{"ground", 0, true, 255}, Case{"back", 1, true, 64},
                          Case{"deep", 2, false, 102}, Case{"front", 4, true, 255}}) {
        SCOPED_TRACE(c.name);
        TMXLayer* layer = map->getLayer(c.name);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), c.z);
        EXPECT_EQ(layer->isVisible(), c.visible);
        EXPECT_EQ(layer->getOpacity(), c.opacity);
    }
    Sprite* sky = map->getImageLayer("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->getLocalZOrder(), 3);
    EXPECT_EQ(sky->getOpacity(), 128);
    // Its top-left corner 18 x 24 pixels in from the map's top-left: 9 x 12 points.
    EXPECT_FLOAT_EQ(sky->getBoundingBox().getMinX(), 9);
    EXPECT_FLOAT_EQ(sky->getBoundingBox().getMaxY(), 120 - 12);
    EXPECT_NE(map->getObjectGroup("enemy"), nullptr);
    // "back" moved by (10, 4) pixels and a quarter strong over black, above
    // "sky": its tile 2 pixel (20, 15) is (60, 45, 192) / 4.
    EXPECT_TRUE(sameColour(mapPixel(80 + 10 + 20, 4 + 15, 240), Color4B(15, 11, 48, 255), 1));
    // The hidden "deep" tile at cell (2, 0) is not drawn, nor anything else there.
    EXPECT_TRUE(sameColour(mapPixel(200, 60, 240), Color4B::BLACK, 0));
}

} // namespace
} // namespace nimbus::test
