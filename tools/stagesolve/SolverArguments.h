#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace aerilo::stagesolve {

// What aerilo_stagesolve was asked to do, from its command line.
struct SolverArguments {
    enum class Mode {
        Solve,    // search a clear of --stage and write it to --out
        Variants, // play the one-frame variants of the clearing replay --variants
        Ramp,     // both measures for every stage, over several searches
    };
    Mode mode = Mode::Solve;
    int stage = 0; // 0: every stage (--ramp only)
    int width = 640;
    int height = 960;
    std::string out;
    std::string path;
    std::string replay;
    std::string resources;
    bool death = false;
    bool listKillers = false;
    bool help = false; // --help or -h: print the usage, nothing else
    int maxRuns = 0;
    std::optional<std::uint32_t> seed;
    std::uint32_t searchSeed = 0;
    int searches = 5;
    int jobs = 4;
};

// The usage lines, for --help and for mistakes.
const char* solverUsage();

// The arguments, or nothing with `problem` saying what is wrong.
// `resources` and `maxRuns` start from the given defaults.
std::optional<SolverArguments> parseSolverArguments(int argc, char** argv,
                                                    const std::string& resources, int maxRuns,
                                                    std::string& problem);

} // namespace aerilo::stagesolve
