#pragma once

#include <string>

namespace aerilo::stagecheck {

// One thing a stage map must not do, said as "file: object: reason".
struct Refusal {
    // The map's bare file name, or "stage<S>_*.tmx" for the stage as a whole.
    std::string file;
    // What in the file: `object 7 "bat" (main_enemy_3)`, `layer "block"`, `map`.
    std::string object;
    std::string reason;

    std::string line() const { return file + ": " + object + ": " + reason; }
};

} // namespace aerilo::stagecheck
