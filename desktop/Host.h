#pragma once

#include "HostOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace nimbus {
class Application;
}

namespace aerilo::desktop {

// An application that can turn the host's options down at its launch, when
// only it can tell they are wrong (a stage without maps, a resources folder
// that does not hold its files). The host then exits with EXIT_REFUSED.
class RefusingApplication {
public:
    virtual ~RefusingApplication() = default;
    // Why the launch turned the options down; empty when it did not.
    virtual const std::string& refusal() const = 0;
};

// Sets the engine up the way the game expects it on a device, runs the
// application in a window or headless, and takes everything down again.
class Host {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_FAILED = 1; // something went wrong while running
    // Bad options, a bad replay file, or options the application refused.
    static constexpr int EXIT_REFUSED = 2;
    // The run went well but its last save could not be written.
    static constexpr int EXIT_SAVE_FAILED = 3;

    using ApplicationFactory =
        std::function<std::unique_ptr<nimbus::Application>(const HostOptions&)>;

    // The files, the view, the renderer, then the application from
    // `createApplication`, launched and run. The options it is given hold
    // the seed of the run, picked here when neither --seed nor the replay
    // gives one. Returns the exit code.
    static int run(const HostOptions& options, const ApplicationFactory& createApplication);
};

} // namespace aerilo::desktop
