#include "OptionParser.h"

#include "Host.h"
#include "nimbus/base/TextParsing.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

namespace aerilo::desktop {

namespace {

constexpr int LARGEST_FRAME_SIDE = 16384;

// Applies an option's value; an error message when the value is no good.
using Apply = std::function<std::optional<std::string>(HostOptions&, const std::string&)>;

struct Option {
    const char* name;
    const char* value; // nullptr for a flag
    const char* help;
    Apply apply;
};

std::optional<std::string> notEmpty(const char* option, const std::string& value) {
    if (value.empty()) {
        return std::string(option) + " wants a file name";
    }
    return std::nullopt;
}

const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--size", "WxH", "frame size in pixels, of the window or headless (default 640x960)",
         [](HostOptions& o, const std::string& v) -> std::optional<std::string> {
             const std::size_t x = v.find('x');
             const auto width = nimbus::parseWholeNumber<int>(std::string_view(v).substr(0, x));
             const auto height =
                 x == std::string::npos
                     ? std::nullopt
                     : nimbus::parseWholeNumber<int>(std::string_view(v).substr(x + 1));
             if (!width || !height || *width < 1 || *height < 1 || *width > LARGEST_FRAME_SIDE ||
                 *height > LARGEST_FRAME_SIDE) {
                 return "--size wants WIDTHxHEIGHT in pixels (1 to 16384 each), got '" + v + "'";
             }
             o.width = *width;
             o.height = *height;
             return std::nullopt;
         }},
        {"--headless", nullptr, "no window: draw on a software surface in fixed 1/60 s steps",
         [](HostOptions& o, const std::string&) -> std::optional<std::string> {
             o.headless = true;
             return std::nullopt;
         }},
        {"--frames", "N", "stop after N frames",
         [](HostOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto frames = nimbus::parseWholeNumber<std::uint64_t>(v);
             if (!frames || *frames < 1) {
                 return "--frames wants a whole number of frames from 1, got '" + v + "'";
             }
             o.frames = *frames;
             return std::nullopt;
         }},
        {"--replay", "FILE", "play the input recorded in FILE",
         [](HostOptions& o, const std::string& v) {
             o.replayFile = v;
             return notEmpty("--replay", v);
         }},
        {"--record", "FILE",
         "record the input into FILE (the seed, then one line a touch: frame phase x y)",
         [](HostOptions& o, const std::string& v) {
             o.recordFile = v;
             return notEmpty("--record", v);
         }},
        {"--seed", "N",
         "seed the game's random numbers with N (0 to 4294967295); a replay's own seed "
         "otherwise, else a fresh one",
         [](HostOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto seed = nimbus::parseWholeNumber<std::uint32_t>(v);
             if (!seed) {
                 return "--seed wants a whole number from 0 to 4294967295, got '" + v + "'";
             }
             o.seed = *seed;
             return std::nullopt;
         }},
        {"--screenshot-at", "FRAME:FILE", "save frame FRAME as a PNG in FILE (may be repeated)",
         [](HostOptions& o, const std::string& v) -> std::optional<std::string> {
             const std::size_t colon = v.find(':');
             const auto frame = colon == std::string::npos
                                    ? std::nullopt
                                    : nimbus::parseWholeNumber<std::uint64_t>(
                                          std::string_view(v).substr(0, colon));
             if (!frame || *frame < 1 || colon + 1 == v.size()) {
                 return "--screenshot-at wants FRAME:FILE with a frame from 1, got '" + v + "'";
             }
             o.screenshots.push_back({*frame, v.substr(colon + 1)});
             return std::nullopt;
         }},
        {"--resources", "DIR", "the resources folder (default: resources next to the build tree)",
         [](HostOptions& o, const std::string& v) {
             o.resourcesDir = v;
             return notEmpty("--resources", v);
         }},
        {"--stage", "N", "start at once in a game of stage N (1 to 9) instead of the title",
         [](HostOptions& o, const std::string& v) -> std::optional<std::string> {
             const auto stage = nimbus::parseWholeNumber<int>(v);
             if (!stage || *stage < 1 || *stage > 9) {
                 return "--stage wants a stage number from 1 to 9, got '" + v + "'";
             }
             o.stage = *stage;
             return std::nullopt;
         }},
        {"--shell", nullptr, "run the Java application shell in an embedded JVM",
         [](HostOptions& o, const std::string&) -> std::optional<std::string> {
             o.shell = true;
             return std::nullopt;
         }},
        {"--show-hit-shapes", nullptr,
         "outline every enemy's hit polygons and the player's collision box",
         [](HostOptions& o, const std::string&) -> std::optional<std::string> {
             o.showHitShapes = true;
             return std::nullopt;
         }},
        {"--screen", "NAME",
         "open one screen of the game, set up to be looked at; an unknown NAME lists them",
         [](HostOptions& o, const std::string& v) {
             o.screen = v;
             return notEmpty("--screen", v);
         }},
        {"--showcase", nullptr, "run the engine's showcase scene instead of the game",
         [](HostOptions& o, const std::string&) -> std::optional<std::string> {
             o.showcase = true;
             return std::nullopt;
         }},
        {"--data-dir", "DIR",
         "saves and screenshots (default $XDG_DATA_HOME/aerilo, else ~/.local/share/aerilo)",
         [](HostOptions& o, const std::string& v) {
             o.dataDir = v;
             return notEmpty("--data-dir", v);
         }},
        {"--no-draw", nullptr,
         "with --headless: step the frames without drawing them, but for those saved as "
         "screenshots",
         [](HostOptions& o, const std::string&) -> std::optional<std::string> {
             o.noDraw = true;
             return std::nullopt;
         }},
        {"--frame-times", "FILE",
         "write each frame's wall time into FILE (one line a frame: frame milliseconds)",
         [](HostOptions& o, const std::string& v) {
             o.frameTimesFile = v;
             return notEmpty("--frame-times", v);
         }},
    };
    return table;
}

const Option* findOption(std::string_view name) {
    for (const Option& option : options()) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

// Checks between options, once all are read.
std::optional<std::string> checkTogether(const HostOptions& o) {
    if (o.frames) {
        for (const ScreenshotRequest& shot : o.screenshots) {
            if (shot.frame > *o.frames) {
                return "--screenshot-at " + std::to_string(shot.frame) +
                       " comes after the last frame (--frames " + std::to_string(*o.frames) + ")";
            }
        }
    }
    if (o.noDraw && !o.headless) {
        return "--no-draw needs --headless: a window draws every frame";
    }
    if (o.headless && !o.frames && o.replayFile.empty() && o.screenshots.empty()) {
        return "--headless needs to know when to stop: give --frames N, --replay or "
               "--screenshot-at";
    }
    return std::nullopt;
}

} // namespace

OptionParser::Result OptionParser::parse(const std::vector<std::string>& arguments) {
    Result result;
    const auto refuse = [&result](std::string error) {
        result.outcome = Outcome::REFUSED;
        result.error = std::move(error);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.outcome = Outcome::HELP;
            return result;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option* option = argument.starts_with("--") ? findOption(name) : nullptr;
        if (!option) {
            return refuse(argument.starts_with("-") ? "unknown option '" + name + "'"
                                                    : "unexpected argument '" + argument + "'");
        }
        std::string value;
        if (!option->value) {
            if (equals != std::string::npos) {
                return refuse(name + " takes no value");
            }
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return refuse(name + " wants a value: " + name + " " + option->value);
        }
        if (auto error = option->apply(result.options, value)) {
            return refuse(*error);
        }
    }
    if (auto error = checkTogether(result.options)) {
        return refuse(*error);
    }
    return result;
}

std::string OptionParser::usage() {
    std::string text = "Usage: aerilo [options]\n\nRuns the game in a window, or headless.\n\n"
                       "Options:\n";
    const auto line = [&text](const std::string& left, const std::string& help) {
        text += "  " + left;
        text += left.size() < 26 ? std::string(26 - left.size(), ' ')
                                 : std::string("\n") + std::string(28, ' ');
        text += help + "\n";
    };
    for (const Option& option : options()) {
        line(std::string(option.name) + (option.value ? std::string(" ") + option.value : ""),
             option.help);
    }
    line("-h, --help", "show this text");
    text += "\nIn a window the mouse button and the space bar are the touch; Escape quits.\n";
    text += "\nExit status: " + std::to_string(Host::EXIT_OK) + " done; " +
            std::to_string(Host::EXIT_FAILED) + " something failed while running; " +
            std::to_string(Host::EXIT_REFUSED) + " bad options or files; " +
            std::to_string(Host::EXIT_SAVE_FAILED) + " the run's last save failed.\n";
    return text;
}

} // namespace aerilo::desktop
