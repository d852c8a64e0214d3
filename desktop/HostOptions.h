#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aerilo::desktop {

// A picture to save once a frame has been drawn.
struct ScreenshotRequest {
    std::uint64_t frame = 0; // the first frame drawn is 1
    std::string file;
    bool operator==(const ScreenshotRequest&) const = default;
};

// What the host was asked to do, as given on the command line.
struct HostOptions {
    int width = 640; // frame pixels
    int height = 960;
    bool headless = false;
    std::optional<std::uint64_t> frames; // stop after this many
    std::string replayFile;
    std::string recordFile;
    // The seed of the game's random numbers: --seed, else the replay's, else
    // a fresh one the host picks (and records) before the launch.
    std::optional<std::uint32_t> seed;
    std::vector<ScreenshotRequest> screenshots;
    std::string resourcesDir;   // empty: next to the build tree
    std::string dataDir;        // empty: the user's data folder
    int stage = 0;              // a developer's start straight into stage N; 0: the title
    bool shell = false;         // run the Java shell in an embedded JVM
    bool showcase = false;      // the engine's showcase instead of the game
    bool showHitShapes = false; // outline what kills over the running game
    std::string screen;         // one screen of the game set up to be looked at; empty: none
    bool noDraw = false;        // headless: draw only the frames saved as screenshots
    std::string frameTimesFile; // empty: frame times not logged
};

} // namespace aerilo::desktop
