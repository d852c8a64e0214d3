#pragma once

#include "nimbus/scene/Sprite.h"

namespace nimbus {
class ProgressTimer;
}

namespace aerilo {

// A horizontal gauge: the empty picture with a bar of the full picture over it
// that fills from the left edge.
class MeterSprite : public nimbus::Sprite {
public:
    static constexpr int PROGRESS_TAG = 1;

    // A full gauge, or nullptr when either frame is missing.
    static MeterSprite* create(const char* emptyFrameName, const char* fullFrameName);
    using nimbus::Sprite::init;
    bool init(const char* emptyFrameName, const char* fullFrameName);

    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const;
    nimbus::ProgressTimer* getProgress() const;

protected:
    MeterSprite() = default;
};

} // namespace aerilo
