#pragma once

#include "screens/ModalLayer.h"

#include <functional>

namespace nimbus {
class MenuItemSprite;
}

namespace aerilo {

class MeterSprite;
class PauseDelegate;

// One modal panel with two uses: the pause panel over a paused run (back to
// the game, to the title, the maker's apps), and the loading panel before a
// run, whose gauge fills in four to five seconds before its start button opens.
class PauseLayer : public ModalLayer {
public:
    enum Tag {
        TAG_DIM = 1,
        TAG_MARKER = 2,
        TAG_BACK_TO_GAME = 3,
        TAG_BACK_TO_TITLE = 4,
        TAG_MAKER_APPS = 5,
        TAG_PAUSE_MENU = 6,
        TAG_MAKER_MENU = 7,
        TAG_START_MENU = 8,
        TAG_START_BUTTON = 9,
        TAG_GAUGE = 10,
        TAG_LOADING_TEXT = 11,
        TAG_DRIVER = 12,
    };

    static PauseLayer* create(PauseDelegate* delegate, bool loading);
    static PauseLayer* create(std::function<void()> callback, bool loading);
    using ModalLayer::init;
    bool init(PauseDelegate* delegate, std::function<void()> callback, bool loading);

    void startMeterAnim();
    void meterUpdate(float dt);
    void prepareDone();

    void restartTouched(nimbus::Ref* sender);
    void titleTouched(nimbus::Ref* sender);
    void moreAppsTouched(nimbus::Ref* sender);
    void playTouched(nimbus::Ref* sender);

    MeterSprite* getGauge() const;
    nimbus::MenuItemSprite* getStartButton() const;

protected:
    PauseLayer() = default;

private:
    void buildPausePanel(const nimbus::Vec2& marker);
    void buildLoadingPanel(const nimbus::Vec2& marker);

    PauseDelegate* delegate_ = nullptr;
    std::function<void()> callback_;
};

} // namespace aerilo
