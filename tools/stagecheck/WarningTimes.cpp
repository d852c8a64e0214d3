/*
 * Turns the surveys of one stage into refusals and one line of figures. A single pass over the
 * sightings keeps, for each map file and object id, the shape with the fewest warning frames, and
 * beside it the fewest of the whole stage. The enemies' refusals come only after that pass, so an
 * enemy that is short at several shapes is refused once, at its worst.
 */
#include "WarningTimes.h"

#include "StageLayout.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace aerilo::stagecheck {

namespace {

std::string shapeName(const PhoneShape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// As the other rules name a map object.
std::string objectOf(const WarningTimes::Sighting& sighting) {
    return objectText(StageNames::ENEMY_GROUP, sighting.object, sighting.name, sighting.kind);
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", value);
    return text;
}

} // namespace

WarningTimes WarningTimes::of(const std::vector<Survey>& surveys, const std::string& filePattern) {
    WarningTimes times;
    // Each enemy at its worst shape, in map file and object order.
    std::map<std::pair<std::string, int>, Shortest> worst;
    for (const Survey& survey : surveys) {
        if (!survey.problem.empty()) {
            // A failed survey gives one refusal in the name of the whole stage and none of its
            // sightings; the other shapes still count.
            times.refusals.push_back(
                {filePattern, "survey at " + shapeName(survey.shape), survey.problem});
            continue;
        }
        for (const Sighting& sighting : survey.sightings) {
            const auto key = std::make_pair(sighting.file, sighting.object);
            const auto found = worst.find(key);
            // Strictly fewer, so on a tie the shape surveyed first stands. The count can be
            // negative, when an enemy was in the column before it showed.
            if (found == worst.end() ||
                sighting.warningFrames() < found->second.sighting.warningFrames()) {
                worst.insert_or_assign(key, Shortest{sighting, survey.shape});
            }
            if (!times.shortest ||
                sighting.warningFrames() < times.shortest->sighting.warningFrames()) {
                times.shortest = Shortest{sighting, survey.shape};
            }
        }
    }
    for (const auto& [key, enemy] : worst) {
        // Compared in whole frames, not in seconds: 1.2 s is 72 frames, so 72 passes and 71 is
        // refused as "1.18 s".
        if (enemy.sighting.warningFrames() < LEAST_FRAMES) {
            times.refusals.push_back({enemy.sighting.file, objectOf(enemy.sighting),
                                      "shows only " + seconds(enemy.sighting.warning()) +
                                          " before it reaches the player's column at " +
                                          shapeName(enemy.shape) + " (at least " +
                                          seconds(LEAST_SECONDS) + " on every phone shape)"});
        }
    }
    return times;
}

std::string WarningTimes::text() const {
    if (!shortest) {
        return "  shortest warning: no enemy comes at the player\n";
    }
    return "  shortest warning: " + seconds(shortest->sighting.warning()) + ", " +
           shortest->sighting.file + " " + objectOf(shortest->sighting) + " at " +
           shapeName(shortest->shape) + " (at least " + seconds(LEAST_SECONDS) + ")\n";
}

} // namespace aerilo::stagecheck
