#pragma once

#include <algorithm>

namespace aerilo {

// Where the player flies on the screen, and how its stand-in flies it in, for
// any frame shape. Everything of a stage is multiplied by the stage scale
// (the visible height over the first map's height), so a taller screen shows
// fewer map points across its fixed 320-point width. The player's place keeps
// the map it sees ahead of it the same on every shape, as far as the screen
// allows, so that what comes at it shows just as early on a tall phone as on
// a 2:3 one.
//
// Header-only and free of the engine, so the stage checker computes the same
// numbers.
struct RunGeometry {
    // On a 2:3 screen (stage scale 1) the player stands 35 % into the screen.
    static constexpr float PLACE_SHARE = 0.35f;
    // The map points a 2:3 screen shows ahead of the player: 320 - 112.
    static constexpr float LOOK_AHEAD = 208.0f;
    // The nearest the player comes to the left edge, in map points: half its
    // picture, so the whole character stays on the screen.
    static constexpr float LEFT_MARGIN = 30.0f;

    // The stand-in starts this many map points behind the player, flies this
    // far forward at this speed (map points a second), then drifts the rest.
    static constexpr float DUMMY_START_BEHIND = 200.0f;
    static constexpr float DUMMY_FAST_LEG = 550.0f;
    static constexpr float DUMMY_FAST_SPEED = 300.0f;
    static constexpr float DUMMY_SLOW_LEG = 200.0f;

    // The player's x from the visible rectangle's left edge, in points, on a
    // screen `visibleWidth` points wide at stage scale `stageScale`. Never
    // further right than 35 % of the width; on tall screens as far left as
    // keeps the look-ahead, but not past the margin.
    static constexpr float playerScreenX(float visibleWidth, float stageScale) {
        const float keepsLookAhead = visibleWidth - LOOK_AHEAD * stageScale;
        const float place = std::min(visibleWidth * PLACE_SHARE, keepsLookAhead);
        return std::max(place, LEFT_MARGIN * stageScale);
    }

    // The fast leg's duration, the same on every shape: the leg and the
    // scroll are both in map points.
    static constexpr float dummyFastLegSeconds() { return DUMMY_FAST_LEG / DUMMY_FAST_SPEED; }
};

} // namespace aerilo
