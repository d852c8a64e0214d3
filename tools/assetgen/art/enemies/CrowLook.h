#pragma once

#include "art/Palette.h"
#include "art/enemies/PiecePainting.h"

namespace aerilo::assetgen::crow {

// The storm crows' colours: violet feathers with a glossy sheen, a golden
// beak and feet, and fierce amber eyes.
inline constexpr Colour feather = rgb(0x6A5AB8);
inline constexpr Colour featherDeep = rgb(0x41357F);
inline constexpr Colour featherFar = rgb(0x4A3E8C);
inline constexpr Colour featherFarDeep = rgb(0x2F2762);
inline constexpr Colour sheen = rgb(0xA99BF0);
inline constexpr Colour chest = rgb(0x8C7CD6);
inline constexpr Colour seam = rgb(0x2C2459, 0.7);
inline constexpr Colour beak = palette::sunny;
inline constexpr Colour beakDeep = palette::sunnyDeep;
inline constexpr Colour foot = rgb(0xFFB53A);
inline constexpr Colour footDeep = rgb(0xE07A1F);
inline constexpr Colour crown = rgb(0xFFE066);
inline constexpr Colour crownDeep = rgb(0xF0A420);
inline constexpr double outline = 4.0;

inline pieces::EyeLook eyeLook(double lookX, double browTilt) {
    pieces::EyeLook look;
    look.iris = rgb(0xFFB020);
    look.ink = palette::ink;
    look.lookX = lookX;
    look.lookY = -0.1;
    look.browTilt = browTilt;
    return look;
}

} // namespace aerilo::assetgen::crow
