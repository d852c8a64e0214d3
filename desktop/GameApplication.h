#pragma once

#include "Host.h"
#include "HostOptions.h"
#include "app/AppDelegate.h"

#include <string>

namespace aerilo::desktop {

// The game as the desktop runs it: the game's own launch with the run's
// seed, the Java shell started first when asked, and a developer's start
// straight into a stage. The launch turns down a resources folder that does
// not hold the game and a stage that has no maps, rather than run an empty
// or black game.
class GameApplication : public AppDelegate, public RefusingApplication {
public:
    explicit GameApplication(const HostOptions& options);

    bool onLaunchFinished() override;
    const std::string& refusal() const override { return refusal_; }

protected:
    bool openFirstScene() override;

private:
    bool refuse(std::string why);

    int stage_;
    std::string screen_;
    bool shell_;
    bool resourcesGiven_;
    std::string refusal_;
};

} // namespace aerilo::desktop
