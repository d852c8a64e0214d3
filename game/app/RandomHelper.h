#pragma once

#include <cstdint>

namespace aerilo {

// The game's random numbers. One seeded generator for the whole process: the
// launch seeds it afresh, and a replay seeds it with the seed it was recorded
// with, so it plays the same run again.
class RandomHelper {
public:
    static void seed(std::uint32_t seed);
    // A seed that differs from launch to launch.
    static std::uint32_t freshSeed();

    // A value in [min, max]: min + (32-bit random) mod (max - min + 1), on
    // unsigned 32-bit arithmetic. Needs max >= min.
    static int getRandInt(int min, int max);
    // 32 random bits.
    static std::uint32_t random32();
    // A uniform value in [0, 1) with 31 bits of resolution.
    static double random01();
};

} // namespace aerilo
