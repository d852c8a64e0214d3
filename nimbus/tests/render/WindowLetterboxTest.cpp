#include "nimbus/render/WindowTarget.h"

#include <gtest/gtest.h>

namespace nimbus {
namespace {

// A portrait frame in windows of every shape: as large as fits, centred.
TEST(WindowLetterboxTest, FitsTheFrameWholeAndCentredInAnyWindow) {
    struct Case {
        Size area;
        Rect shown;
    };
    const Size frame{640.0f, 960.0f};
    for (const Case& c : {
             Case{{640.0f, 960.0f}, {0.0f, 0.0f, 640.0f, 960.0f}},         // the frame's own size
             Case{{960.0f, 640.0f}, {266.6667f, 0.0f, 426.6667f, 640.0f}}, // landscape: bars
             Case{{320.0f, 960.0f}, {0.0f, 240.0f, 320.0f, 480.0f}},   // narrow: bars above, below
             Case{{1280.0f, 1920.0f}, {0.0f, 0.0f, 1280.0f, 1920.0f}}, // high density
         }) {
        const Rect shown = WindowTarget::letterbox(frame, c.area);
        EXPECT_NEAR(shown.origin.x, c.shown.origin.x, 0.01f)
            << c.area.width << "x" << c.area.height;
        EXPECT_NEAR(shown.origin.y, c.shown.origin.y, 0.01f)
            << c.area.width << "x" << c.area.height;
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 0.01f);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 0.01f);
    }
}

} // namespace
} // namespace nimbus
