#pragma once

#include "HostOptions.h"
#include "nimbus/core/ReplayEvent.h"

#include <cstdint>
#include <vector>

namespace nimbus {
class ReplayRecorder;
class SdlRenderer;
} // namespace nimbus

namespace aerilo::desktop {

class FrameTimeLog;

// What happens around each frame, the same in a window and headless: the
// replayed touches of the frame are queued before it, every touch delivered
// is recorded, and the screenshots due are saved once it is drawn. Frames
// are counted from 1.
class FrameScript {
public:
    // `recorder` may be null (nothing recorded).
    FrameScript(std::vector<nimbus::ReplayEvent> replay, std::vector<ScreenshotRequest> screenshots,
                nimbus::ReplayRecorder* recorder, const nimbus::SdlRenderer& renderer);

    // Queues the replay's touches for `frame`.
    void beforeFrame(std::uint64_t frame);
    // A touch made by hand, to be delivered with `frame`.
    void touch(std::uint64_t frame, nimbus::TouchPhase phase, nimbus::Vec2 framePixel);
    // Saves the screenshots of `frame`, just drawn.
    void afterFrame(std::uint64_t frame);

    // True when a screenshot of `frame` is to be saved, so it must be drawn.
    bool savesFrame(std::uint64_t frame) const;
    // Times every frame from `beforeFrame` to the end of `afterFrame` into
    // `log` (null: none).
    void timeFramesInto(FrameTimeLog* log) { times_ = log; }

    // The last frame the replay or a screenshot asks for; 0 when none does.
    std::uint64_t lastScriptedFrame() const;
    // True when a screenshot could not be saved.
    bool hasFailed() const { return failed_; }

private:
    void deliver(const nimbus::ReplayEvent& event);

    std::vector<nimbus::ReplayEvent> replay_;
    std::size_t nextReplayed_ = 0;
    std::vector<ScreenshotRequest> screenshots_;
    nimbus::ReplayRecorder* recorder_;
    const nimbus::SdlRenderer& renderer_;
    FrameTimeLog* times_ = nullptr;
    bool failed_ = false;
};

} // namespace aerilo::desktop
