#pragma once

#include <cstdint>

namespace nimbus {
class Renderer;
}

namespace aerilo::desktop {

class FrameScript;

// Runs frames back to back in fixed 1/60 s steps, as fast as they draw: the
// same inputs give the same frames on any machine.
class HeadlessLoop {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    explicit HeadlessLoop(FrameScript& script) : script_(script) {}

    // Draws with `renderer` only the frames the script saves; the others are
    // stepped with no renderer at all, as the game's tests step them.
    HeadlessLoop& drawOnlySavedFrames(nimbus::Renderer& renderer) {
        drawsOnlySaved_ = &renderer;
        return *this;
    }

    void run(std::uint64_t frames);

private:
    FrameScript& script_;
    nimbus::Renderer* drawsOnlySaved_ = nullptr;
};

} // namespace aerilo::desktop
