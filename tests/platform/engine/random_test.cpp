/*
 * Checks that seeded random numbers can be repeated: against fixed numbers, against the standard
 * library's distribution, and after resuming from a recorded position. The deal tests cover the
 * global Random, where a deal draws from a stream of its own between BeginDeal and EndDeal and
 * from the shared stream otherwise.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace quillet {
namespace {

// The range includes min and excludes max, so {0, 3} draws 0, 1 or 2.
struct RangeDraws {
    int min, max;
    std::vector<int> expected;
};

// Drawn one after another from a stream seeded with 7: any machine and any standard library gives
// these numbers, and they are what the game drew before its reductions were written out.
const RangeDraws kSeedSevenDraws[] = {
    {0, 6, {0, 1, 4, 1, 2, 5}},
    {1, 11, {8, 5, 10, 4, 6, 3}},
    {-3, 1000, {499, 84, 69, 417, 266, 12}},
    {INT_MIN, INT_MAX, {-504666, 119248869, 769786947, 1583990191, 1304549246, -726539898}},
    {0, 3, {1, 1, 0, 2, 0, 2}},
};

// One stream runs through all rows, so each row's numbers depend on the draws before it.
// Reordering rows or inserting one changes what the later rows must expect.
TEST(RandomStreamTest, OneSeedGivesTheSameNumbersEverywhere) {
    RandomStream stream(7);
    for (const RangeDraws& row : kSeedSevenDraws)
        for (int expected : row.expected) EXPECT_EQ(stream.Range(row.min, row.max), expected) << row.min << ".." << row.max;
}

#if defined(__GLIBCXX__)
// The standard fixes the output of mt19937 but not the method of uniform_int_distribution, so this
// comparison holds for libstdc++ only.
TEST(RandomStreamTest, IntRangesMatchWhatTheLibraryDistributionDrew) {
    // Seeded runs recorded before the reductions were written out must play the same.
    const std::pair<int, int> ranges[] = {{0, 2}, {0, 5}, {1, 7}, {-40, 40}, {0, 1 << 30}, {INT_MIN, INT_MAX}, {3, 3}};
    for (auto [min, max] : ranges) {
        RandomStream stream(2024);
        std::mt19937 engine(2024);
        for (int i = 0; i < 500; ++i) {
            // The library's upper bound is inclusive, hence max - 1. An empty range such as {3, 3}
            // would be an invalid argument there, so it is answered with min directly.
            const int expected = max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(engine);
            ASSERT_EQ(stream.Range(min, max), expected) << min << ".." << max << " draw " << i;
        }
    }
}
#endif

TEST(RandomStreamTest, SeedAtGoesOnWhereTheStreamStood) {
    RandomStream played(99);
    for (int i = 0; i < 37; ++i) played.Range(0, 10);
    RandomStream resumed;
    // Seed and draw count together are the whole saved state; the resumed stream must then match
    // the original draw for draw.
    resumed.SeedAt(99, played.Draws());
    EXPECT_EQ(resumed.Draws(), played.Draws());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(resumed.Range(0, 1000), played.Range(0, 1000));
}

TEST(RandomStreamTest, ValueAndFloatRangeStayInBounds) {
    RandomStream stream(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = stream.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = stream.Range(-2.0f, 5.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 5.0f);
    }
    // An empty or reversed integer range gives min.
    EXPECT_EQ(stream.Range(4, 4), 4);
    EXPECT_EQ(stream.Range(4, 1), 4);
}

TEST(RandomDealTest, AnOwnDealIgnoresWhatElseDraws) {
    auto dealt = [](int sharedDrawsBetween) {
        Random::InitState(1);
        Random::BeginDeal(555);
        std::vector<int> pieces;
        for (int i = 0; i < 8; ++i) {
            pieces.push_back(Random::Deal().Range(0, 100));
            // With 5 draws between pieces, 40 extra draws hit the shared stream; if the deal used
            // that stream too, the pieces would differ from those of dealt(0).
            for (int k = 0; k < sharedDrawsBetween; ++k) Random::Range(0, 7);  // a sound's pitch, an effect
        }
        Random::EndDeal();
        return pieces;
    };
    EXPECT_EQ(dealt(0), dealt(5));
}

TEST(RandomDealTest, WithoutADealTheGameDrawsFromTheSharedStream) {
    Random::InitState(42);
    const int shared = Random::Range(0, 1 << 20);
    Random::InitState(42);
    EXPECT_EQ(Random::Deal().Range(0, 1 << 20), shared);

    Random::BeginDeal(9);
    Random::Deal().Range(0, 1 << 20);
    Random::EndDeal();
    Random::InitState(42);
    EXPECT_EQ(Random::Deal().Range(0, 1 << 20), shared);  // back on the shared stream
}

}  // namespace
}  // namespace quillet
