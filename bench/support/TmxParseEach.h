#pragma once

#include "nimbus/tiled/TmxParser.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Reads each map through `parser`, as a stage is loaded; false (with the
// benchmark skipped) when one does not load.
inline bool parseEach(benchmark::State& state, const nimbus::TmxParser& parser,
                      const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        std::optional<nimbus::TmxMap> map = parser.parseFile(name);
        if (!map) {
            state.SkipWithError("a map did not load");
            return false;
        }
        benchmark::DoNotOptimize(map);
    }
    return true;
}

} // namespace bench
