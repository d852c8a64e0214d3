// aerilo_stagesolve: finds touches that clear a stage, through the real
// headless game, and writes them as a replay the host and the tests play;
// it also tells how hard a stage is.
//   aerilo_stagesolve --stage N --out FILE [--size WxH] [--resources DIR]
//                     [--death] [--max-runs N] [--seed N] [--search-seed N]
//                     [--path FILE]
//   aerilo_stagesolve --stage N --variants REPLAY [--size WxH] [--list]
//   aerilo_stagesolve --ramp [--stage N] [--size WxH] [--searches K] [--jobs N]
//   aerilo_stagesolve --help
// --death writes the run that only starts and lets the player fall. The
// replay keeps the seed of the game's random numbers it was found with
// (--seed, else a fresh one), so it plays back exactly. --path also writes
// the clearing run's flight ("x y" a frame, stage-layer points) for
// `aerilo_stagecheck --picture ... --path FILE`.
// --variants plays every one-frame variant of a clearing replay (one touch a
// frame earlier or later) and tells the share that still clears; --list
// names the touches whose moves kill. --ramp measures every stage both ways
// over K searches broken differently (--search-seed 0 .. K-1) and prints
// the medians: the runs the search needs, and the share of its clear's
// one-frame variants that still clear.
#include "ChildJobs.h"
#include "HeadlessGame.h"
#include "RampCell.h"
#include "ScratchFolder.h"
#include "SolverArguments.h"
#include "StageSolver.h"
#include "VariantTally.h"
#include "app/RandomHelper.h"
#include "nimbus/core/ReplayReader.h"
#include "nimbus/core/ReplayRecorder.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using aerilo::stagesolve::HeadlessGame;
using aerilo::stagesolve::RampCell;
using aerilo::stagesolve::ScratchFolder;
using aerilo::stagesolve::SolverArguments;
using aerilo::stagesolve::StageSolver;

constexpr int STAGE_COUNT = 5;
// The seed of the game's random numbers in --variants without a seed in the
// file and in --ramp: the stages' enemies do not draw on it, only effects.
constexpr std::uint32_t MEASURE_SEED = 1;

double secondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Somewhere on the play field, in frame pixels.
nimbus::Vec2 touchPixelFor(const SolverArguments& a) {
    return {static_cast<float>(a.width) * 0.5f, static_cast<float>(a.height) * 0.6f};
}

nimbus::Size frameOf(const SolverArguments& a) {
    return {static_cast<float>(a.width), static_cast<float>(a.height)};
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

bool writeReplay(const SolverArguments& a, std::uint32_t seed,
                 const std::vector<nimbus::ReplayEvent>& events) {
    nimbus::ReplayRecorder recorder;
    if (!recorder.open(a.out)) {
        return false;
    }
    char comment[160];
    std::snprintf(comment, sizeof comment,
                  "%s stage %d at %dx%d: aerilo_stagesolve\n"
                  "the random seed, then a touch a line: frame phase x y",
                  a.death ? "dies in" : "clears", a.stage, a.width, a.height);
    recorder.comment(comment);
    recorder.recordSeed(seed);
    for (const nimbus::ReplayEvent& event : events) {
        recorder.record(event);
    }
    return recorder.finish();
}

int solve(const SolverArguments& a) {
    const ScratchFolder saves;
    const std::uint32_t seed = a.seed ? *a.seed : aerilo::RandomHelper::freshSeed();
    HeadlessGame game(a.resources, saves.path(), frameOf(a), seed);
    if (!game.launched() || !game.startRun(a.stage)) {
        std::fprintf(stderr, "aerilo_stagesolve: stage %d cannot be played from %s\n", a.stage,
                     a.resources.c_str());
        return 1;
    }
    const nimbus::Vec2 touch = touchPixelFor(a);
    StageSolver solver(game, a.stage, touch, {.maxRuns = a.maxRuns, .searchSeed = a.searchSeed});
    const auto started = std::chrono::steady_clock::now();
    StageSolver::Result result;
    if (a.death) {
        result.events = StageSolver::startTouches(touch);
        result.cleared = true; // nothing to search
    } else {
        result = solver.solve();
    }
    const double seconds = secondsSince(started);
    if (!result.cleared) {
        std::fprintf(stderr,
                     "aerilo_stagesolve: no clearing input for stage %d found in %d runs "
                     "(%.1f s)\n",
                     a.stage, result.runs, seconds);
        return 1;
    }
    if (!writeReplay(a, seed, result.events) || !writeFlight(a.path, result.flight)) {
        std::fprintf(stderr, "aerilo_stagesolve: cannot write %s\n", a.out.c_str());
        return 1;
    }
    std::printf("stage %d at %dx%d, seed %" PRIu32 ": %s in %d runs, %.1f s\n", a.stage, a.width,
                a.height, seed, a.death ? "a fall" : "cleared", result.runs, seconds);
    return 0;
}

int variants(const SolverArguments& a) {
    const nimbus::ReplayReader::Result replay = nimbus::ReplayReader::read(a.replay);
    if (!replay.ok()) {
        std::fprintf(stderr, "aerilo_stagesolve: %s\n", replay.error.c_str());
        return 1;
    }
    const ScratchFolder saves;
    HeadlessGame game(a.resources, saves.path(), frameOf(a), replay.seed.value_or(MEASURE_SEED));
    if (!game.launched()) {
        std::fprintf(stderr, "aerilo_stagesolve: the game cannot start from %s\n",
                     a.resources.c_str());
        return 1;
    }
    const auto tally = aerilo::stagesolve::tallyVariants(game, a.stage, replay.events,
                                                         StageSolver::Options{}.maxFrames);
    if (!tally.originalClears) {
        std::fprintf(stderr, "aerilo_stagesolve: %s does not clear stage %d at %dx%d\n",
                     a.replay.c_str(), a.stage, a.width, a.height);
        return 1;
    }
    std::printf("stage %d at %dx%d: %d of %d one-frame variants clear (%.0f %%)\n", a.stage,
                a.width, a.height, tally.clearing, tally.variants, 100.0 * tally.clearingShare());
    if (a.listKillers) {
        for (std::size_t i = 0; i < tally.killers.size(); ++i) {
            const auto& shift = tally.killers[i];
            const nimbus::ReplayEvent& event = replay.events[shift.event];
            std::printf("  kills: the touch at frame %" PRIu64 " (%s) %s: died in frame %" PRIu64
                        "\n",
                        event.frame, event.phase == nimbus::TouchPhase::BEGAN ? "down" : "up",
                        shift.by < 0 ? "a frame earlier" : "a frame later", tally.diedAt[i]);
        }
    }
    return 0;
}

// One search of one stage and its clear's variants, in a child process.
std::string rampCell(const SolverArguments& a, int stage, std::uint32_t searchSeed) {
    RampCell cell{.stage = stage, .searchSeed = searchSeed};
    const auto started = std::chrono::steady_clock::now();
    {
        const ScratchFolder saves;
        HeadlessGame game(a.resources, saves.path(), frameOf(a), MEASURE_SEED);
        if (game.launched() && game.startRun(stage)) {
            StageSolver solver(game, stage, touchPixelFor(a),
                               {.maxRuns = a.maxRuns, .searchSeed = searchSeed});
            const StageSolver::Result result = solver.solve();
            cell.cleared = result.cleared;
            cell.runs = result.runs;
            if (result.cleared) {
                const auto tally = aerilo::stagesolve::tallyVariants(
                    game, stage, result.events, StageSolver::Options{}.maxFrames);
                cell.variants = tally.variants;
                cell.clearing = tally.clearing;
            }
        }
    }
    cell.seconds = secondsSince(started);
    return cell.line();
}

template <typename Number> double median(std::vector<Number> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1
               ? static_cast<double>(values[middle])
               : (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) /
                     2.0;
}

int ramp(const SolverArguments& a) {
    std::vector<int> stages;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        if (a.stage == 0 || a.stage == stage) {
            stages.push_back(stage);
        }
    }
    const std::size_t searches = static_cast<std::size_t>(a.searches);
    std::map<int, std::vector<RampCell>> cells;
    int lost = 0;
    aerilo::stagesolve::runInChildren(
        stages.size() * searches, a.jobs,
        [&](std::size_t job) {
            return rampCell(a, stages[job / searches], static_cast<std::uint32_t>(job % searches));
        },
        [&](std::size_t job, const std::string& answer) {
            const std::optional<RampCell> cell = RampCell::fromLine(answer);
            if (!cell) {
                ++lost;
                std::fprintf(stderr,
                             "aerilo_stagesolve: the search of stage %d, seed %zu "
                             "gave no answer\n",
                             stages[job / searches], job % searches);
                return;
            }
            cells[cell->stage].push_back(*cell);
        });
    std::printf("at %dx%d, %zu searches a stage, medians of the searches that cleared\n", a.width,
                a.height, searches);
    std::printf("stage  cleared  runs  variants clearing  (each search: runs/share)\n");
    for (const int stage : stages) {
        std::vector<int> runs;
        std::vector<double> shares;
        std::string each;
        for (const RampCell& cell : cells[stage]) {
            if (cell.cleared) {
                runs.push_back(cell.runs);
                shares.push_back(cell.clearingShare());
            }
            char one[48];
            std::snprintf(one, sizeof one, " %d/%s", cell.runs,
                          cell.cleared
                              ? std::to_string(static_cast<int>(100.0 * cell.clearingShare() + 0.5))
                                    .append("%")
                                    .c_str()
                              : "-");
            each += one;
        }
        std::printf("%5d  %3zu/%-3zu  %5.0f  %8.0f %%     %s\n", stage, runs.size(),
                    cells[stage].size(), median(runs), 100.0 * median(shares), each.c_str());
    }
    return lost == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<SolverArguments> arguments = aerilo::stagesolve::parseSolverArguments(
        argc, argv, AERILO_RESOURCES_DIR, StageSolver::Options{}.maxRuns, problem);
    if (!arguments) {
        std::fprintf(stderr, "aerilo_stagesolve: %s\n%s", problem.c_str(),
                     aerilo::stagesolve::solverUsage());
        return 2;
    }
    if (arguments->help) {
        std::fputs(aerilo::stagesolve::solverUsage(), stdout);
        return 0;
    }
    switch (arguments->mode) {
    case SolverArguments::Mode::Variants:
        return variants(*arguments);
    case SolverArguments::Mode::Ramp:
        return ramp(*arguments);
    case SolverArguments::Mode::Solve:
        break;
    }
    return solve(*arguments);
}
