#pragma once

#include "HostOptions.h"
#include "nimbus/core/Application.h"

#include <memory>

namespace aerilo::desktop {

// The application the host runs: the game, or with --showcase the engine's
// showcase scene.
std::unique_ptr<nimbus::Application> createApplication(const HostOptions& options);

} // namespace aerilo::desktop
