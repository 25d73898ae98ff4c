#pragma once
// The one random source of the game; seed it (--seed) and a run repeats exactly.
#include <cstdint>
#include <random>

namespace quillet {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // [0, 1]
    static float value();
    // [min, max) for ints (max > min), like the engine this game was designed for.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats.
    static float Range(float minInclusive, float maxInclusive);
    static std::mt19937& Engine();
};

}  // namespace quillet
