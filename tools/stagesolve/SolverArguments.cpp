/*
 * Turns the command line into a `SolverArguments`, stopping at the first mistake with its message
 * in `problem`. `parseSolverArguments` handles the bare flags itself and passes options listed in
 * `takesValue` to `takeValue`, which checks the number or size and stores it. What a mode requires
 * is checked after the last argument, so options may come in any order.
 */
#include "SolverArguments.h"

#include "nimbus/base/TextParsing.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace aerilo::stagesolve {

namespace {

// A whole number from `low` to `high`, or nothing with `problem` set.
template <typename Number>
std::optional<Number> numberIn(const std::string& option, const std::string& value, Number low,
                               Number high, std::string& problem) {
    // The text must parse and lie within both bounds, which are themselves allowed: for 1 to 9,
    // "9" passes while "10" and "x" set `problem`.
    const auto number = nimbus::parseWholeNumber<Number>(value);
    if (!number || *number < low || *number > high) {
        problem = option + " wants a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high) + ", got '" + value + "'";
        return std::nullopt;
    }
    return number;
}

bool parseSize(const std::string& value, SolverArguments& a, std::string& problem) {
    const std::size_t x = value.find('x');
    // For "640x960" `x` is 3, giving 640 and 960. Without an 'x' the whole text is read as the
    // width, and the missing height then makes the size fail.
    const auto w = nimbus::parseWholeNumber<int>(value.substr(0, x));
    const auto h =
        x == std::string::npos ? std::nullopt : nimbus::parseWholeNumber<int>(value.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1) {
        problem = "--size wants WxH, got '" + value + "'";
        return false;
    }
    a.width = *w;
    a.height = *h;
    return true;
}

// Has to agree with the branches of `takeValue`: an option missing here is reported as unknown
// before `takeValue` is asked.
bool takesValue(std::string_view option) {
    static constexpr std::string_view OPTIONS[] = {
        "--stage", "--max-runs", "--searches", "--jobs", "--seed",      "--search-seed",
        "--size",  "--variants", "--out",      "--path", "--resources",
    };
    return std::find(std::begin(OPTIONS), std::end(OPTIONS), option) != std::end(OPTIONS);
}

// One option with a value; false with `problem` set when it is wrong.
bool takeValue(const std::string& option, const std::string& value, SolverArguments& a,
               std::string& problem) {
    // 1073741824, an upper bound for `--max-runs` that still fits an int.
    constexpr int MANY = 1 << 30;
    if (option == "--stage") {
        const auto stage = numberIn(option, value, 1, 9, problem);
        // The 0 is stored only when the value was refused, and the parse then fails as a whole, so
        // no caller sees it.
        a.stage = stage.value_or(0);
        return stage.has_value();
    }
    if (option == "--max-runs") {
        const auto runs = numberIn(option, value, 1, MANY, problem);
        a.maxRuns = runs.value_or(0);
        return runs.has_value();
    }
    if (option == "--searches") {
        const auto searches = numberIn(option, value, 1, 99, problem);
        a.searches = searches.value_or(0);
        return searches.has_value();
    }
    if (option == "--jobs") {
        const auto jobs = numberIn(option, value, 1, 64, problem);
        a.jobs = jobs.value_or(0);
        return jobs.has_value();
    }
    if (option == "--seed" || option == "--search-seed") {
        // The type is spelled out because the literal 0 and UINT32_MAX would otherwise deduce two
        // different types for `Number`.
        const auto seed = numberIn<std::uint32_t>(option, value, 0, UINT32_MAX, problem);
        if (seed && option == "--seed") {
            // `seed` is optional, so an explicit `--seed 0` can still be told from no seed at all.
            a.seed = *seed;
        } else if (seed) {
            a.searchSeed = *seed;
        }
        return seed.has_value();
    }
    if (option == "--size") {
        return parseSize(value, a, problem);
    }
    if (option == "--variants") {
        // Choosing the mode is a side effect of the option. `--ramp` sets the same field, so of
        // the two the later one on the line wins.
        a.mode = SolverArguments::Mode::Variants;
        a.replay = value;
    } else if (option == "--out") {
        a.out = value;
    } else if (option == "--path") {
        a.path = value;
    } else if (option == "--resources") {
        a.resources = value;
    } else {
        // Reached by an option that is listed in `takesValue` but has no branch here.
        problem = "unknown option " + option;
        return false;
    }
    return true;
}

} // namespace

const char* solverUsage() {
    return "usage: aerilo_stagesolve --stage N --out FILE [--size WxH] [--resources DIR]\n"
           "                         [--death] [--max-runs N] [--seed N] [--search-seed N]\n"
           "                         [--path FILE]\n"
           "       aerilo_stagesolve --stage N --variants REPLAY [--size WxH] [--list]\n"
           "       aerilo_stagesolve --ramp [--stage N] [--size WxH] [--searches K]\n"
           "                         [--jobs N] [--max-runs N]\n"
           "exit status: 0 done, 1 no clear found or a file not written, 2 bad usage\n";
}

std::optional<SolverArguments> parseSolverArguments(int argc, char** argv,
                                                    const std::string& resources, int maxRuns,
                                                    std::string& problem) {
    SolverArguments a;
    a.resources = resources;
    a.maxRuns = maxRuns;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Returns before the checks at the end, so help needs neither a stage nor an output file.
        // A mistake earlier on the line is still reported first.
        if (option == "--help" || option == "-h") {
            a.help = true;
            return a;
        }
        if (option == "--death") {
            a.death = true;
        } else if (option == "--list") {
            a.listKillers = true;
        } else if (option == "--ramp") {
            a.mode = SolverArguments::Mode::Ramp;
        } else if (!takesValue(option)) {
            // Tested before looking for a value, so a misspelt last option is called unknown
            // rather than said to want a value. After this, the next argument is taken as the
            // value even if it starts with dashes.
            problem = "unknown option " + option;
            return std::nullopt;
        } else if (i + 1 >= argc) {
            problem = option + " wants a value";
            return std::nullopt;
        } else if (!takeValue(option, argv[++i], a, problem)) {
            return std::nullopt;
        }
    }
    // Stage 0 means none was given, as `--stage` accepts 1 to 9. Ramp mode has no check here and
    // goes on with 0.
    if (a.mode == SolverArguments::Mode::Solve && (a.stage == 0 || a.out.empty())) {
        problem = "--stage and --out are needed";
        return std::nullopt;
    }
    if (a.mode == SolverArguments::Mode::Variants && a.stage == 0) {
        problem = "--variants needs the --stage the replay plays";
        return std::nullopt;
    }
    return a;
}

} // namespace aerilo::stagesolve
