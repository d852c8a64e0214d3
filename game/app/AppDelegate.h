#pragma once

#include "nimbus/core/Application.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace aerilo {

// The application object the engine drives: it sets the screen and the
// resource look-up up once, preloads what every screen uses, and pauses a run
// behind the pause screen when the system sends the game away.
class AppDelegate : public nimbus::Application {
public:
    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;

    // The seed the launch gives the game's random numbers, so that a run can
    // be played again exactly; without one the launch takes a fresh seed.
    void setRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

protected:
    // Runs the scene the launch opens, once everything is loaded: the title.
    // A host that starts elsewhere opens its own instead, so that the title
    // is never entered (and never takes its screenshot) for nothing; false
    // fails the launch.
    virtual bool openFirstScene();

private:
    std::optional<std::uint32_t> randomSeed_;
};

// The library's entry hook: logs the start and makes the application object.
std::unique_ptr<AppDelegate> createApplication();

} // namespace aerilo
