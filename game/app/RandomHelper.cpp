#include "app/RandomHelper.h"

#include <chrono>
#include <exception>
#include <random>

namespace aerilo {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine(20160229u);
    return engine;
}
} // namespace

void RandomHelper::seed(std::uint32_t seed) {
    generator().seed(seed);
}

std::uint32_t RandomHelper::freshSeed() {
    // The clock as well, in case the system's entropy source is a fixed
    // sequence (some standard libraries fall back to one).
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::uint32_t entropy = 0;
    try {
        entropy = std::random_device{}();
    } catch (const std::exception&) {
        // No entropy source: the clock alone.
    }
    return entropy ^ static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32);
}

std::uint32_t RandomHelper::random32() {
    return static_cast<std::uint32_t>(generator()());
}

int RandomHelper::getRandInt(int min, int max) {
    const auto span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min) + 1u;
    // A span of 0 means the whole 32-bit range (min = INT_MIN, max = INT_MAX).
    const std::uint32_t offset = span == 0 ? random32() : random32() % span;
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

double RandomHelper::random01() {
    return static_cast<double>(random32() >> 1) / 2147483648.0;
}

} // namespace aerilo
