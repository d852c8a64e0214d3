#include "HeadlessLoop.h"

#include "FrameScript.h"
#include "nimbus/core/Director.h"

namespace aerilo::desktop {

void HeadlessLoop::run(std::uint64_t frames) {
    nimbus::Director& director = nimbus::Director::getInstance();
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        if (drawsOnlySaved_) {
            director.setRenderer(script_.savesFrame(frame) ? drawsOnlySaved_ : nullptr);
        }
        script_.beforeFrame(frame);
        director.mainLoop(STEP);
        script_.afterFrame(frame);
    }
    if (drawsOnlySaved_) {
        director.setRenderer(drawsOnlySaved_);
    }
}

} // namespace aerilo::desktop
