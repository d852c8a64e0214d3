// Checks stage maps and tells their figures; draws a stage as one picture.
//
//   aerilo_stagecheck [--stage N]... [--search DIR]... [--quiet] [--no-survey]
//                     [--picture OUT.png | --pictures DIR] FOLDER...
//
// Exit status 0 when every map passes, 1 when any is refused (one line a
// refusal on standard error, "file: object: reason"), 2 on bad usage.
#include "OverlaidResources.h"
#include "StageFigures.h"
#include "StagePicture.h"
#include "StageRules.h"
#include "WarningSurvey.h"
#include "WarningTimes.h"
#include "nimbus/base/PrintableText.h"
#include "nimbus/base/TextParsing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using aerilo::headless::OverlaidResources;
using aerilo::stagecheck::Refusal;
using aerilo::stagecheck::Stage;
using aerilo::stagecheck::StageFolder;
using aerilo::stagecheck::WarningSurvey;
using aerilo::stagecheck::WarningTimes;

struct Options {
    std::vector<std::filesystem::path> folders;
    std::vector<int> stages;
    std::vector<std::filesystem::path> search;
    std::string picture;
    std::string pictures;
    std::string flight;
    bool quiet = false;
    bool survey = true;
};

constexpr const char* USAGE =
    "usage: aerilo_stagecheck [--stage N]... [--search DIR]... [--quiet] [--no-survey]\n"
    "                         [--picture OUT.png | --pictures DIR] FOLDER...\n"
    "  Checks every stage map stage<S>_<I>.tmx in each FOLDER and prints each\n"
    "  stage's figures; refusals go to standard error as \"file: object: reason\".\n"
    "  --stage N       only stage N (may be repeated)\n"
    "  --search DIR    also look for tilesets and tile pictures in DIR (may be repeated;\n"
    "                  the build's resources/stage folder is always searched last)\n"
    "  --quiet         refusals only, no figures\n"
    "  --no-survey     skip the runs of the real game, at every phone shape, that time\n"
    "                  how early each enemy shows before it can reach the player (a\n"
    "                  stage the other rules refuse is never run)\n"
    "  --picture FILE  draw the one stage checked as a PNG strip into FILE\n"
    "  --pictures DIR  draw every stage checked into DIR/stage<S>.png\n"
    "  --path FILE     with --picture, also draw the flight in FILE (\"x y\" lines of\n"
    "                  the stage layer, as aerilo_stagesolve --path writes them)\n"
    "  Exit status: 0 every map passes, 1 some are refused, 2 bad usage.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "aerilo_stagecheck: %s\n%s", problem.c_str(), USAGE);
    return 2;
}

// Empty on success, else the usage problem.
std::string parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            return "help";
        }
        if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--no-survey") {
            options.survey = false;
        } else if (arg == "--stage" || arg == "--search" || arg == "--picture" ||
                   arg == "--pictures" || arg == "--path") {
            if (!hasValue) {
                return arg + " wants a value";
            }
            const std::string value = argv[++i];
            if (arg == "--stage") {
                const auto number = nimbus::parseWholeNumber<int>(value);
                if (!number || *number < 1) {
                    return "--stage wants a stage number from 1, got '" + value + "'";
                }
                options.stages.push_back(*number);
            } else if (arg == "--search") {
                options.search.emplace_back(value);
            } else if (arg == "--path") {
                options.flight = value;
            } else if (arg == "--picture") {
                options.picture = value;
            } else {
                options.pictures = value;
            }
        } else if (arg.starts_with("-")) {
            return "unknown option '" + arg + "'";
        } else {
            options.folders.emplace_back(arg);
        }
    }
    if (options.folders.empty()) {
        return "give at least one stage folder";
    }
    if (!options.picture.empty() && !options.pictures.empty()) {
        return "give --picture or --pictures, not both";
    }
    if (!options.flight.empty() && options.picture.empty()) {
        return "--path draws on the one picture of --picture";
    }
    for (const std::filesystem::path& folder : options.folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            return "'" + folder.string() + "' is not a folder";
        }
    }
    if (!options.pictures.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(options.pictures, error)) {
            return "--pictures: '" + options.pictures + "' is not a folder";
        }
    }
    return {};
}

} // namespace

// The flight of `aerilo_stagesolve --path`: "x y" lines, '#' comments.
// Empty with `problem` set when a line is not two numbers.
std::vector<nimbus::Vec2> readFlight(const std::string& file, std::string& problem) {
    std::vector<nimbus::Vec2> flight;
    std::ifstream in(file);
    if (!in) {
        problem = "cannot read the flight '" + file + "'";
        return {};
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t space = line.find(' ');
        const auto x = nimbus::parseWholeNumber<float>(line.substr(0, space));
        const auto y = space == std::string::npos
                           ? std::nullopt
                           : nimbus::parseWholeNumber<float>(line.substr(space + 1));
        if (!x || !y) {
            problem = file + ":" + std::to_string(number) + ": not \"x y\": '" +
                      nimbus::printableText(line) + "'";
            return {};
        }
        flight.emplace_back(*x, *y);
    }
    return flight;
}

int main(int argc, char** argv) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty()) {
        if (problem == "help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        return usage(problem);
    }
    options.search.emplace_back(AERILO_STAGECHECK_RESOURCES_STAGE);

    struct Checked {
        StageFolder folder;
        int number;
    };
    std::vector<Checked> checked;
    for (const std::filesystem::path& path : options.folders) {
        const StageFolder folder(path, options.search);
        const std::vector<int> found = folder.stageNumbers();
        if (options.stages.empty()) {
            for (int number : found) {
                checked.push_back({folder, number});
            }
            if (found.empty()) {
                return usage("no stage maps (stage<S>_<I>.tmx) in '" + path.string() + "'");
            }
        } else {
            for (int number : options.stages) {
                checked.push_back({folder, number});
            }
        }
    }
    if (!options.picture.empty() && checked.size() != 1) {
        return usage("--picture draws one stage; " + std::to_string(checked.size()) +
                     " are checked (pick one with --stage, or use --pictures)");
    }

    std::vector<nimbus::Vec2> flight;
    if (!options.flight.empty()) {
        std::string problem;
        flight = readFlight(options.flight, problem);
        if (!problem.empty()) {
            return usage(problem);
        }
    }
    // The survey plays the maps of the folder being checked: one resources
    // tree for each folder, made when its first stage is surveyed.
    std::map<std::filesystem::path, std::unique_ptr<OverlaidResources>> overlays;
    bool refused = false;
    for (const Checked& one : checked) {
        const Stage stage = one.folder.read(one.number);
        const std::vector<Refusal> refusals = aerilo::stagecheck::StageRules::check(stage);
        for (const Refusal& refusal : refusals) {
            std::fprintf(stderr, "%s\n", refusal.line().c_str());
            refused = true;
        }
        if (!options.quiet) {
            std::fputs(aerilo::stagecheck::StageFigures::of(stage).text(stage.number).c_str(),
                       stdout);
        }
        if (options.survey && refusals.empty()) {
            std::unique_ptr<OverlaidResources>& overlay = overlays[one.folder.folder()];
            if (!overlay) {
                overlay = std::make_unique<OverlaidResources>(AERILO_STAGECHECK_RESOURCES,
                                                              one.folder.folder());
            }
            if (!overlay->problem().empty()) {
                std::fprintf(stderr, "aerilo_stagecheck: %s\n", overlay->problem().c_str());
                return 1;
            }
            const WarningTimes times = WarningTimes::of(
                WarningSurvey::everyShape(overlay->root(), stage.number), stage.filePattern());
            for (const Refusal& refusal : times.refusals) {
                std::fprintf(stderr, "%s\n", refusal.line().c_str());
                refused = true;
            }
            if (!options.quiet) {
                std::fputs(times.text().c_str(), stdout);
            }
        }
        std::string out = options.picture;
        if (!options.pictures.empty()) {
            out = (std::filesystem::path(options.pictures) /
                   ("stage" + std::to_string(stage.number) + ".png"))
                      .string();
        }
        if (!out.empty()) {
            if (const std::string error =
                    aerilo::stagecheck::StagePicture::write(stage, out, flight);
                !error.empty()) {
                std::fprintf(stderr, "aerilo_stagecheck: %s\n", error.c_str());
                refused = true;
            } else if (!options.quiet) {
                std::printf("  picture: %s\n", out.c_str());
            }
        }
    }
    return refused ? 1 : 0;
}
