#pragma once

#include "art/StageTheme.h"
#include "common/Colour.h"

#include <array>

namespace aerilo::tileset {

using assetgen::Colour;

// The colours and texture of one stage's tiles, taken from the asset
// generator's look of that stage's landscape, so the tiles belong to the
// background behind them. Only the look changes from stage to stage: the
// thorns that mark what kills keep one colour everywhere.
struct TilePalette {
    // A whole deadly tile: its body, the texture drawn on it and its rim.
    struct DeadlyLook {
        Colour base, shade, rim;
    };

    // Bramble, thorn bush, spiked rock and crystal, the rows of whole tiles.
    std::array<DeadlyLook, 4> deadly;
    Colour outline;
    // The texture on the whole tiles follows the stage's land: round leaves
    // on hills, strata on peaks, ripples on dunes, stars at night, glowing
    // cracks by the volcano.
    assetgen::StageTheme::Land land = assetgen::StageTheme::Land::Hills;
    Colour glow; // the texture's bright touches (snow, starlight, lava)
    Colour cloud, cloudShade;
    Colour stem, petal, petalHeart;
    Colour grass;
    Colour sparkle;

    static TilePalette forStage(int stage);
};

} // namespace aerilo::tileset
