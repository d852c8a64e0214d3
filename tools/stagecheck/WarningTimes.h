#pragma once

#include "Refusal.h"
#include "play/stage/PhoneShapes.h"

#include <optional>
#include <string>
#include <vector>

namespace aerilo::stagecheck {

// How early every enemy shows before it can reach the player. A player needs
// time to see an enemy and fly round it: from the first frame any part of its
// picture is on the screen to the first frame its hit polygons come into the
// column of x the player's collision box covers (at any height) there must be
// at least LEAST_SECONDS, on every phone shape.
struct WarningTimes {
    static constexpr double LEAST_SECONDS = 1.2;
    // The surveys step the game a sixtieth of a second a frame; the bound is
    // kept in whole frames.
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr long LEAST_FRAMES = static_cast<long>(LEAST_SECONDS * FRAMES_PER_SECOND + 0.5);

    // One enemy as a survey run of the real game saw it.
    struct Sighting {
        // The map file it was placed from, its object id, name and kind.
        std::string file;
        int object = 0;
        std::string name;
        std::string kind;
        // Frames of the run: the first that shows it (never one before the
        // stage starts to move), and the first with it in the player's column.
        long shownFrame = 0;
        long reachedFrame = 0;

        long warningFrames() const { return reachedFrame - shownFrame; }
        double warning() const { return static_cast<double>(warningFrames()) / FRAMES_PER_SECOND; }
    };

    // The survey of a stage at one shape: every enemy that both showed and
    // reached the player's column, or what kept the run from its goal.
    struct Survey {
        PhoneShape shape;
        std::vector<Sighting> sightings;
        std::string problem;
    };

    struct Shortest {
        Sighting sighting;
        PhoneShape shape;
    };

    // The shortest warning of the stage over every shape; none when no enemy
    // ever came at the player.
    std::optional<Shortest> shortest;
    // One for each enemy under LEAST_SECONDS at its worst shape, and one for
    // each survey that could not play the stage through.
    std::vector<Refusal> refusals;

    // `filePattern` names the stage as a whole ("stage<S>_*.tmx").
    static WarningTimes of(const std::vector<Survey>& surveys, const std::string& filePattern);
    // A line ending in a new line, as the stage's figures are told.
    std::string text() const;
};

} // namespace aerilo::stagecheck
