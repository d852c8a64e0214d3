#pragma once

#include "Refusal.h"
#include "Stage.h"

#include <vector>

namespace aerilo::stagecheck {

// What a committed stage must be for the game to play it as its designer
// means: maps 0, 1, 2 … without gaps, each with the layers the game reads, a
// start and a goal marker, enemies of known kinds whose scripts can run and
// whose hit polygons lie inside their boxes as the game places them, and
// every object inside its map. Tile ids beyond the tileset the engine's reader
// refuses itself (`Stage::readRefusals`).
class StageRules {
public:
    StageRules() = delete;

    // Every refusal of the stage, its read refusals first, then map by map in
    // index order, then those of the stage as a whole.
    static std::vector<Refusal> check(const Stage& stage);
};

} // namespace aerilo::stagecheck
