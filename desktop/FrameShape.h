#pragma once

namespace aerilo::desktop {

// The frame the game draws for a window: the game is laid out for portrait
// phones, so a landscape window gets the same frame turned upright, which the
// window shows letterboxed.
struct FrameShape {
    int width = 0;
    int height = 0;

    static FrameShape forWindow(int windowWidth, int windowHeight);
};

} // namespace aerilo::desktop
