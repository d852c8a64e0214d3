#include "FrameScript.h"

#include "FrameTimeLog.h"
#include "nimbus/base/Log.h"
#include "nimbus/core/Director.h"
#include "nimbus/core/ReplayRecorder.h"
#include "nimbus/render/SdlRenderer.h"

#include <algorithm>

namespace aerilo::desktop {

namespace {
constexpr const char* TAG = "aerilo";
// The host has one finger: the mouse, the space bar or the replay.
constexpr int TOUCH_ID = 0;
} // namespace

FrameScript::FrameScript(std::vector<nimbus::ReplayEvent> replay,
                         std::vector<ScreenshotRequest> screenshots,
                         nimbus::ReplayRecorder* recorder, const nimbus::SdlRenderer& renderer)
    : replay_(std::move(replay)), screenshots_(std::move(screenshots)), recorder_(recorder),
      renderer_(renderer) {}

void FrameScript::beforeFrame(std::uint64_t frame) {
    if (times_) {
        times_->begin();
    }
    // Events of frames already past (none, when frames are counted right)
    // go out now rather than never.
    while (nextReplayed_ < replay_.size() && replay_[nextReplayed_].frame <= frame) {
        const nimbus::ReplayEvent& event = replay_[nextReplayed_++];
        deliver({frame, event.phase, event.framePixel});
    }
}

void FrameScript::touch(std::uint64_t frame, nimbus::TouchPhase phase, nimbus::Vec2 framePixel) {
    deliver({frame, phase, framePixel});
}

void FrameScript::deliver(const nimbus::ReplayEvent& event) {
    nimbus::Director::getInstance().queueTouch(event.phase, TOUCH_ID, event.framePixel);
    if (recorder_) {
        recorder_->record(event);
    }
}

void FrameScript::afterFrame(std::uint64_t frame) {
    for (const ScreenshotRequest& shot : screenshots_) {
        if (shot.frame != frame) {
            continue;
        }
        if (renderer_.readFrame().writePng(shot.file)) {
            NIMBUS_LOG_INFO(TAG, "frame %llu saved in '%s'", static_cast<unsigned long long>(frame),
                            shot.file.c_str());
        } else {
            failed_ = true;
        }
    }
    if (times_) {
        times_->end(frame);
    }
}

bool FrameScript::savesFrame(std::uint64_t frame) const {
    return std::any_of(screenshots_.begin(), screenshots_.end(),
                       [frame](const ScreenshotRequest& shot) { return shot.frame == frame; });
}

std::uint64_t FrameScript::lastScriptedFrame() const {
    std::uint64_t last = replay_.empty() ? 0 : replay_.back().frame;
    for (const ScreenshotRequest& shot : screenshots_) {
        last = std::max(last, shot.frame);
    }
    return last;
}

} // namespace aerilo::desktop
