#include "TilePalette.h"

namespace aerilo::tileset {

namespace {

// Each kind of deadly tile keeps a trace of its own colour in every stage, so
// brambles, bushes, rocks and crystals stay apart on the same palette.
constexpr Colour BRAMBLE = assetgen::rgb(0x5B2E6E);
constexpr Colour CRYSTAL = assetgen::rgb(0x7A3FA8);
constexpr Colour STONE = assetgen::rgb(0x8A8F9A);

} // namespace

TilePalette TilePalette::forStage(int stage) {
    const assetgen::StageTheme t = assetgen::StageTheme::forStage(stage);
    TilePalette p;
    const Colour bramble = t.sceneryDark.mix(BRAMBLE, 0.3);
    p.deadly[0] = {bramble, bramble.darker(0.35), t.sceneryAccent.mix(BRAMBLE.lighter(0.3), 0.5)};
    p.deadly[1] = {t.sceneryMain, t.sceneryDark, t.sceneryMain.lighter(0.3)};
    const Colour rock = STONE.mix(t.landNear, 0.45);
    p.deadly[2] = {rock, rock.darker(0.3), t.landRim};
    const Colour crystal = CRYSTAL.mix(t.skyTop, 0.4);
    p.deadly[3] = {crystal, crystal.darker(0.3), t.lightCore};
    p.outline = t.sceneryDark.darker(0.45);
    p.land = t.land;
    p.glow = t.landRim;
    p.cloud = t.hazeTop.withAlpha(0.9);
    p.cloudShade = t.hazeBottom;
    p.stem = t.sceneryMain;
    p.petal = t.lightGlow;
    p.petalHeart = t.sceneryAccent;
    p.grass = t.landFar.mix(t.sceneryMain, 0.5).lighter(0.15);
    p.sparkle = t.lightCore.withAlpha(0.95);
    return p;
}

} // namespace aerilo::tileset
