#pragma once

#include "nimbus/core/ReplayEvent.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace nimbus {

// Writes the touches of a run as a replay file, in the order they were
// delivered, a line each, so the run can be played again.
class ReplayRecorder {
public:
    // False when the file cannot be created.
    bool open(const std::string& path);
    // A '#' line for whoever reads the file; each line of `text` gets its own.
    void comment(std::string_view text);
    // The "seed N" line: the seed of the game's random numbers for this run.
    // It goes before the first touch.
    void recordSeed(std::uint32_t seed);
    void record(const ReplayEvent& event);
    // Flushes and closes; false when something could not be written.
    bool finish();

    // "frame phase x y", the numbers as short as they can be and still read
    // back the same.
    static std::string lineFor(const ReplayEvent& event);

private:
    std::ofstream out_;
};

} // namespace nimbus
