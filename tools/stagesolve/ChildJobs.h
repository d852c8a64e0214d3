#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace aerilo::stagesolve {

// Runs `work(0)` .. `work(count - 1)`, each in a child process of its own,
// at most `jobs` at a time, and hands each one's answer to `done` in the
// parent as it comes. The game's director and caches are one per process,
// so processes are how runs go side by side. Call it before anything of the
// game exists in this process: the children start as copies of it. A child
// that dies gives an empty answer.
void runInChildren(std::size_t count, int jobs, const std::function<std::string(std::size_t)>& work,
                   const std::function<void(std::size_t, const std::string&)>& done);

} // namespace aerilo::stagesolve
