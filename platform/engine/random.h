#pragma once
// The random sources of the game; seed them (--seed) and a run repeats exactly.
//
// Every number comes from a Mersenne Twister (fully fixed by the language standard) through the
// reductions written out below, never through the standard library's distributions, whose results
// differ between library implementations: one seed gives the same numbers on every machine and in
// the browser build.
#include <cstdint>
#include <random>

namespace quillet {

class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 12345u) : engine(seed) {}

    void Seed(std::uint32_t seed);
    // Seeds and skips `draws` words: the stream goes on where a stream of that seed stood after
    // giving them (a kept game picks up its deal where it left off).
    void SeedAt(std::uint32_t seed, std::uint64_t draws);
    // Words taken since the last seeding.
    std::uint64_t Draws() const { return draws; }

    // [0, 1]
    float value();
    // [min, max) for ints (max > min; min otherwise).
    int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats.
    float Range(float minInclusive, float maxInclusive);

private:
    std::uint32_t Next();

    std::mt19937 engine;
    std::uint64_t draws = 0;
};

class Random {
public:
    // The shared stream, which everything draws from unless a deal of its own is in force.
    static void InitState(std::uint32_t seed);
    static float value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);

    // What a game deals (its board and its new pieces) comes from Deal(): the shared stream, or while
    // a deal of its own is in force (a daily game), that stream, so what else draws numbers (sounds,
    // effects, coin drops) never changes which pieces come.
    static RandomStream& Deal();
    static void BeginDeal(std::uint32_t seed, std::uint64_t draws = 0);
    static void EndDeal();
    static bool DealInForce();

private:
    static RandomStream& Shared();
};

}  // namespace quillet
