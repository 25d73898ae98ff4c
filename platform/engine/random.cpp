#include "platform/engine/random.h"

namespace quillet {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

float Random::value() {
    // 24 random bits give every float in [0, 1] a fair chance, including both ends.
    return static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace quillet
