#include "platform/engine/random.h"

namespace quillet {

void RandomStream::Seed(std::uint32_t seed) {
    engine.seed(seed);
    draws = 0;
}

void RandomStream::SeedAt(std::uint32_t seed, std::uint64_t skipped) {
    Seed(seed);
    engine.discard(skipped);
    draws = skipped;
}

std::uint32_t RandomStream::Next() {
    ++draws;
    return static_cast<std::uint32_t>(engine());
}

float RandomStream::value() {
    // 24 random bits give every float in [0, 1] a fair chance, including both ends.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
    // Multiply and keep the high word, redrawing the few low words that would favour some results
    // (Lemire's method). It gives what this game's runs have always drawn, so seeded runs repeat.
    std::uint64_t product = std::uint64_t{Next()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{Next()} * span;
    }
    return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + static_cast<std::uint32_t>(product >> 32));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

namespace {

struct DealState {
    RandomStream stream;
    bool inForce = false;
};

DealState& OwnDeal() {
    static DealState deal;
    return deal;
}

}  // namespace

RandomStream& Random::Shared() {
    static RandomStream stream;
    return stream;
}

void Random::InitState(std::uint32_t seed) { Shared().Seed(seed); }
float Random::value() { return Shared().value(); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }

RandomStream& Random::Deal() { return OwnDeal().inForce ? OwnDeal().stream : Shared(); }

void Random::BeginDeal(std::uint32_t seed, std::uint64_t draws) {
    OwnDeal().stream.SeedAt(seed, draws);
    OwnDeal().inForce = true;
}

void Random::EndDeal() { OwnDeal().inForce = false; }

bool Random::DealInForce() { return OwnDeal().inForce; }

}  // namespace quillet
