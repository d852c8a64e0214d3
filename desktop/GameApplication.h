#pragma once

#include "HostOptions.h"
#include "app/AppDelegate.h"

namespace aerilo::desktop {

// The game as the desktop runs it: the game's own launch, with the Java shell
// started first when asked, and a developer's start straight into a stage.
class GameApplication : public AppDelegate {
public:
    explicit GameApplication(const HostOptions& options);

    bool onLaunchFinished() override;

private:
    int stage_;
    std::string screen_;
    bool shell_;
};

} // namespace aerilo::desktop
