#include "nimbus/render/ScreenCapture.h"

#include "RenderFixture.h"
#include "nimbus/io/FileUtils.h"
#include "nimbus/scene/LayerColor.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nimbus::test {
namespace {

namespace fs = std::filesystem;

// Each capture's outcome, in the order the callbacks ran.
struct Outcome {
    bool succeeded;
    std::string path;
};

class ScreenCaptureTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FileUtils::getInstance().setWritablePath(writable.string());
        left = LayerColor::create(Color4B::RED, 160, 480);
        scene()->addChild(left);
        auto* right = LayerColor::create(Color4B::BLUE, 160, 480);
        right->setPosition(160, 0);
        scene()->addChild(right);
    }

    CaptureCallback recorder() {
        return [this](bool succeeded, const std::string& path) {
            outcomes.push_back({succeeded, path});
        };
    }

    TempDirectory temp;
    const fs::path writable = temp.path() / "saves";
    LayerColor* left = nullptr;
    std::vector<Outcome> outcomes;
};

// The pixel of a loaded image, whatever its format.
Color4B pixelOf(SDL_Surface* image, int x, int y) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_LockSurface(image);
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
    SDL_UnlockSurface(image);
    SDL_GetRGBA(value, image->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

TEST_F(ScreenCaptureTest, WritesThePngOfTheNextFrameDrawn) {
    captureScreen(recorder(), "shot.png");
    EXPECT_TRUE(outcomes.empty()) << "completes only once the next frame is drawn";
    left->setColor(Color3B::GREEN); // drawn by that frame, so in the picture

    frames(1);
    ASSERT_EQ(outcomes.size(), 1u);
    const std::string path = (writable / "shot.png").string();
    EXPECT_TRUE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].path, path);

    finishScreenCaptures();
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 960);
    EXPECT_EQ(pixelOf(image, 100, 500), Color4B::GREEN);
    EXPECT_EQ(pixelOf(image, 500, 500), Color4B::BLUE);
    EXPECT_EQ(pixelOf(image, 639, 959), Color4B::BLUE);
    SDL_FreeSurface(image);
    EXPECT_FALSE(fs::exists(path + ".partial"));

    frames(3);
    EXPECT_EQ(outcomes.size(), 1u) << "one capture, one callback";
}

TEST_F(ScreenCaptureTest, FailureIsReportedAfterTheNextFrameWithoutAFile) {
    struct Case {
        std::string name;
        std::string filename;
        bool refusedName;
    };
    const std::vector<Case> cases = {
        {"climbs out", "../escaped.png", true},
        {"climbs out through a folder", "sub/../../escaped.png", true},
        {"absolute", (temp.path() / "escaped.png").string(), true},
        {"empty", "", true},
        {"a folder, not a file", "sub/", true},
        {"missing folder", "missing/shot.png", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        captureScreen(recorder(), c.filename);
        EXPECT_TRUE(outcomes.empty());
        frames(1);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].succeeded);
        EXPECT_EQ(outcomes[0].path.empty(), c.refusedName) << outcomes[0].path;
    }
    EXPECT_FALSE(fs::exists(temp.path() / "escaped.png"));
    EXPECT_TRUE(log.hasError("cannot capture into '../escaped.png'")) << log.joined();
}

TEST_F(ScreenCaptureTest, UnwritableDirectoryIsAFailureNotACrash) {
    // A parent that is a regular file stops the write even for root.
    std::ofstream(temp.path() / "file") << "not a folder";
    LogCapture log;
    FileUtils::getInstance().setWritablePath((temp.path() / "file" / "saves").string());
    captureScreen(recorder(), "shot.png");
    frames(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].succeeded);
    EXPECT_TRUE(log.hasError("shot.png")) << log.joined();
}

TEST_F(ScreenCaptureTest, RendererThatCannotReadBackIsAFailure) {
    NullRenderer blind;
    director().setRenderer(&blind);
    LogCapture log;
    captureScreen(recorder(), "shot.png");
    frames(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].succeeded);
    EXPECT_FALSE(fs::exists(writable / "shot.png"));
    director().setRenderer(&renderer());
}

// A run stepped without drawing still gets its captures: the frame is drawn
// for them alone, as the director would have drawn it.
TEST_F(ScreenCaptureTest, WithoutADrawingRendererTheCaptureDrawsItsOwnFrame) {
    director().setRenderer(nullptr);
    setCaptureRenderer(&renderer());
    captureScreen(recorder(), "shot.png");
    left->setColor(Color3B::GREEN);
    frames(1);
    setCaptureRenderer(nullptr);
    director().setRenderer(&renderer());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].succeeded);
    finishScreenCaptures();
    SDL_Surface* image = IMG_Load(outcomes[0].path.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(pixelOf(image, 100, 500), Color4B::GREEN);
    EXPECT_EQ(pixelOf(image, 500, 500), Color4B::BLUE);
    SDL_FreeSurface(image);
}

TEST_F(ScreenCaptureTest, NameInASubfolderStaysInTheWritableDirectory) {
    fs::create_directories(writable / "shots");
    captureScreen(recorder(), "shots/./title.png");
    frames(1);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].path, (writable / "shots/title.png").string());
    finishScreenCaptures();
    EXPECT_TRUE(fs::is_regular_file(writable / "shots/title.png"));
}

} // namespace
} // namespace nimbus::test
