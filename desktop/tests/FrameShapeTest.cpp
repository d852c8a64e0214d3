#include "FrameShape.h"

#include <gtest/gtest.h>

namespace aerilo::desktop {
namespace {

TEST(FrameShapeTest, PortraitWindowsKeepTheirFrameAndLandscapeOnesTurnItUpright) {
    struct Case {
        int windowWidth, windowHeight, frameWidth, frameHeight;
    };
    for (const Case& c :
         {Case{640, 960, 640, 960}, Case{1080, 1920, 1080, 1920}, Case{960, 640, 640, 960},
          Case{1920, 1080, 1080, 1920}, Case{700, 700, 700, 700}}) {
        const FrameShape frame = FrameShape::forWindow(c.windowWidth, c.windowHeight);
        EXPECT_EQ(frame.width, c.frameWidth) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(frame.height, c.frameHeight) << c.windowWidth << "x" << c.windowHeight;
    }
}

} // namespace
} // namespace aerilo::desktop
