// aerilo_stagesolve: finds touches that clear a stage, through the real
// headless game, and writes them as a replay the host and the tests play.
//   aerilo_stagesolve --stage N --out FILE [--size WxH] [--resources DIR]
//                     [--death] [--max-runs N] [--seed N] [--path FILE]
// --death writes the run that only starts and lets the player fall. The
// replay keeps the seed of the game's random numbers it was found with
// (--seed, else a fresh one), so it plays back exactly. --path also writes
// the clearing run's flight ("x y" a frame, stage-layer points) for
// `aerilo_stagecheck --picture ... --path FILE`.
#include "HeadlessGame.h"
#include "StageSolver.h"
#include "app/RandomHelper.h"
#include "nimbus/base/TextParsing.h"
#include "nimbus/core/ReplayRecorder.h"

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using aerilo::stagesolve::HeadlessGame;
using aerilo::stagesolve::StageSolver;

// Stage 0 and an empty out stand for "not given", which parse checks at the end. The seed is
// optional instead, because 0 is a valid seed.
struct Arguments {
    int stage = 0;
    int width = 640;
    int height = 960;
    std::string out;
    std::string path;
    std::string resources = AERILO_RESOURCES_DIR;
    bool death = false;
    // Taken from the solver's own defaults, so the two cannot drift apart.
    int maxRuns = StageSolver::Options{}.maxRuns;
    std::optional<std::uint32_t> seed;
};

// Returns main's exit status for a bad command line, 2, apart from the 1 of a run that failed.
int usage(const std::string& problem) {
    std::fprintf(stderr,
                 "aerilo_stagesolve: %s\nusage: aerilo_stagesolve --stage N --out FILE "
                 "[--size WxH] [--resources DIR] [--death] [--max-runs N] [--seed N] "
                 "[--path FILE]\n",
                 problem.c_str());
    return 2;
}

// Stops at the first bad option, with problem set whenever nothing is returned. An option given
// twice keeps its last value, since each one simply overwrites its field.
std::optional<Arguments> parse(int argc, char** argv, std::string& problem) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Handled before the check for a value, because this is the one option that takes none.
        if (option == "--death") {
            a.death = true;
            continue;
        }
        if (i + 1 >= argc) {
            problem = option + " wants a value";
            return std::nullopt;
        }
        // The next word is taken whatever it looks like: "--out --death" names a file "--death"
        // and leaves death false.
        const std::string value = argv[++i];
        if (option == "--stage") {
            const auto stage = nimbus::parseWholeNumber<int>(value);
            if (!stage || *stage < 1 || *stage > 9) {
                problem = "--stage wants 1 to 9, got '" + value + "'";
                return std::nullopt;
            }
            a.stage = *stage;
        } else if (option == "--out") {
            a.out = value;
        } else if (option == "--path") {
            a.path = value;
        } else if (option == "--resources") {
            a.resources = value;
        } else if (option == "--max-runs") {
            const auto runs = nimbus::parseWholeNumber<int>(value);
            if (!runs || *runs < 1) {
                problem = "--max-runs wants a positive number, got '" + value + "'";
                return std::nullopt;
            }
            a.maxRuns = *runs;
        } else if (option == "--seed") {
            const auto seed = nimbus::parseWholeNumber<std::uint32_t>(value);
            if (!seed) {
                problem = "--seed wants a whole number from 0 to 4294967295, got '" + value + "'";
                return std::nullopt;
            }
            a.seed = *seed;
        } else if (option == "--size") {
            // For "640x960" x is 3, which gives "640" and "960". Without an "x", find returns
            // npos: the first substr is then the whole text, and h stays empty, so a lone "640" is
            // refused below.
            const std::size_t x = value.find('x');
            const auto w = nimbus::parseWholeNumber<int>(value.substr(0, x));
            const auto h = x == std::string::npos
                               ? std::nullopt
                               : nimbus::parseWholeNumber<int>(value.substr(x + 1));
            if (!w || !h || *w < 1 || *h < 1) {
                problem = "--size wants WxH, got '" + value + "'";
                return std::nullopt;
            }
            a.width = *w;
            a.height = *h;
        } else {
            problem = "unknown option " + option;
            return std::nullopt;
        }
    }
    // Checked after the loop, so the options may come in any order.
    if (a.stage == 0 || a.out.empty()) {
        problem = "--stage and --out are needed";
        return std::nullopt;
    }
    return a;
}

// The flight as "x y" lines; nothing asked, nothing written.
bool writeFlight(const std::string& file, const std::vector<nimbus::Vec2>& flight) {
    // An empty name counts as success, so main can chain this call without asking whether --path
    // was given.
    if (file.empty()) {
        return true;
    }
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
        return false;
    }
    std::fprintf(out, "# the player's flight, a frame a line: x y in stage-layer points\n");
    for (const nimbus::Vec2& point : flight) {
        std::fprintf(out, "%.2f %.2f\n", static_cast<double>(point.x),
                     static_cast<double>(point.y));
    }
    // Buffered text may reach the disk only at the close, so a full disk can first show here.
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<Arguments> arguments = parse(argc, argv, problem);
    if (!arguments) {
        return usage(problem);
    }
    const Arguments& a = *arguments;
    // The process id gives solvers running side by side a scratch folder each.
    const std::filesystem::path saves = std::filesystem::temp_directory_path() /
                                        ("aerilo-stagesolve-" + std::to_string(::getpid()));
    // Settled once, for both the game and the replay. If the two differed, the recorded touches
    // would meet other random numbers than those they were found with.
    const std::uint32_t seed = a.seed ? *a.seed : aerilo::RandomHelper::freshSeed();
    // Stays a failure until the replay and any flight file asked for are both written.
    int status = 1;
    {
        HeadlessGame game(a.resources, saves,
                          {static_cast<float>(a.width), static_cast<float>(a.height)}, seed);
        // This first run proves that the stage can be made. StageSolver::play does not look at
        // what startRun returns, so the check has to come before solve, which then starts its own
        // runs.
        if (!game.launched() || !game.startRun(a.stage)) {
            std::fprintf(stderr, "aerilo_stagesolve: stage %d cannot be played from %s\n", a.stage,
                         a.resources.c_str());
            std::filesystem::remove_all(saves);
            return 1;
        }
        // Somewhere on the play field, in frame pixels.
        const nimbus::Vec2 touch(a.width * 0.5f, a.height * 0.6f);
        // Options not named here keep their defaults.
        StageSolver solver(game, a.stage, touch, {.maxRuns = a.maxRuns});
        const auto started = std::chrono::steady_clock::now();
        StageSolver::Result result;
        if (a.death) {
            // No frame is played in this case: runs stays 0 and the flight stays empty, so a
            // --path file would hold just its heading line. Setting cleared leads to the writing
            // branch below.
            result.events = StageSolver::startTouches(touch);
            result.cleared = true; // nothing to search
        } else {
            result = solver.solve();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!result.cleared) {
            std::fprintf(stderr,
                         "aerilo_stagesolve: no clearing input for stage %d found in %d runs "
                         "(%.1f s)\n",
                         a.stage, result.runs, seconds);
        } else {
            nimbus::ReplayRecorder recorder;
            if (recorder.open(a.out)) {
                char comment[160];
                // With ten-digit sizes the text still stays under 120 characters, so it fits the
                // buffer.
                std::snprintf(comment, sizeof comment,
                              "%s stage %d at %dx%d: aerilo_stagesolve\n"
                              "the random seed, then a touch a line: frame phase x y",
                              a.death ? "dies in" : "clears", a.stage, a.width, a.height);
                recorder.comment(comment);
                // Goes in ahead of the touches, in the order the heading comment announces.
                recorder.recordSeed(seed);
                for (const nimbus::ReplayEvent& event : result.events) {
                    recorder.record(event);
                }
                // The flight is written only once the replay has been finished successfully.
                if (recorder.finish() && writeFlight(a.path, result.flight)) {
                    std::printf("stage %d at %dx%d, seed %" PRIu32 ": %s in %d runs, %.1f s\n",
                                a.stage, a.width, a.height, seed, a.death ? "a fall" : "cleared",
                                result.runs, seconds);
                    status = 0;
                }
            }
            if (status != 0) {
                std::fprintf(stderr, "aerilo_stagesolve: cannot write %s\n", a.out.c_str());
            }
        }
    }
    // The block above has closed, so the game's destructor has already run when its save folder
    // goes.
    std::filesystem::remove_all(saves);
    return status;
}
