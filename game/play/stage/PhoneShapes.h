#pragma once

#include <array>

namespace aerilo {

// The portrait frame shapes, in pixels, that the stages are made for: the
// phones and tablets players hold, from 3:4 to 9:20. The maps are checked and
// the runs tested at each of them.
struct PhoneShape {
    int width = 0;
    int height = 0;
};

inline constexpr std::array<PhoneShape, 8> PHONE_SHAPES{{
    {640, 960},
    {640, 1136},
    {768, 1024},
    {720, 1440},
    {720, 1560},
    {1080, 1920},
    {1080, 2340},
    {1440, 3200},
}};

} // namespace aerilo
