#pragma once

#include "nimbus/core/ReplayEvent.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace nimbus {

// Reads replay files. Blank lines and lines starting with '#' are skipped;
// one "seed N" line before the first touch gives the seed of the game's
// random numbers the run was recorded with (files without one are read as
// well); frames must not go backwards. Anything else is refused with the
// line that is wrong.
class ReplayReader {
public:
    struct Result {
        std::vector<ReplayEvent> events;
        std::optional<std::uint32_t> seed; // none when the file names no seed
        std::string error;                 // "<name>:<line>: what is wrong"; empty when read
        bool ok() const { return error.empty(); }
    };

    static Result read(const std::string& path);
    // `name` only goes into error messages.
    static Result parse(std::istream& in, const std::string& name);
};

} // namespace nimbus
