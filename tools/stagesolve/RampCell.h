#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace aerilo::stagesolve {

// One search of one stage and what its clear stands: the solver's runs and
// the one-frame variants of the clear it found that still clear.
struct RampCell {
    int stage = 0;
    std::uint32_t searchSeed = 0;
    bool cleared = false;
    int runs = 0;
    int variants = 0;
    int clearing = 0;
    double seconds = 0.0;

    double clearingShare() const {
        return variants == 0 ? 0.0 : static_cast<double>(clearing) / variants;
    }
    // One line, for a child process to hand its cell to the parent.
    std::string line() const;
    static std::optional<RampCell> fromLine(const std::string& line);
};

} // namespace aerilo::stagesolve
