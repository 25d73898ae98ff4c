// Grouped numbers, hex colours and shuffling.
#include "core/util/utility.h"
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>

namespace quillet {
namespace {

TEST(UtilityTest, EnglishGroupingPutsACommaBeforeEachGroupOfThree) {
    struct Case {
        long long value;
        const char* text;
    };
    // The sign is not counted as a digit, so -1234 becomes "-1,234", and 999 gets no leading
    // comma. INT_MIN is here because its magnitude does not fit an int; the cases hold long long.
    const Case cases[] = {
        {0, "0"},           {7, "7"},
        {999, "999"},       {1000, "1,000"},
        {-1, "-1"},         {-1234, "-1,234"},
        {1234567, "1,234,567"}, {-9876543, "-9,876,543"},
        {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::GroupDigits(c.value, NumberGrouping::English()), c.text);
}

TEST(UtilityTest, OtherGroupingsUseTheirSeparatorAndSizes) {
    // Each byte of the second string is a group size counted from the right, and the last one
    // repeats. "\3" is the byte with value 3, not the character '3'.
    const NumberGrouping german{".", "\3"};
    EXPECT_EQ(Utility::GroupDigits(1234567, german), "1.234.567");
    // A group of three, then groups of two.
    const NumberGrouping indian{",", "\3\2"};
    // From the right: 789 takes the three, then 56, 34 and 12 take the repeated two.
    EXPECT_EQ(Utility::GroupDigits(123456789, indian), "12,34,56,789");
    // This separator is several bytes long in UTF-8, so code that assumes a single char would
    // break it.
    const NumberGrouping thinSpace{"\u202f", "\3"};
    EXPECT_EQ(Utility::GroupDigits(-12345, thinSpace), "-12\u202f345");
}

TEST(UtilityTest, ALocaleWithoutGroupingGroupsTheEnglishWay) {
    const NumberGrouping c = NumberGrouping::FromLocale("C");
    EXPECT_EQ(Utility::GroupDigits(1234567, c), "1,234,567");
    // An unknown locale name must lead to the same fallback and not to an exception.
    const NumberGrouping missing = NumberGrouping::FromLocale("xx_NOPE.UTF-8");
    EXPECT_EQ(Utility::GroupDigits(1234567, missing), "1,234,567");
}

TEST(UtilityTest, ChangeThousandsSeparatorUsesTheCurrentGrouping) {
    // The current grouping is shared by the whole program, so it is put back at the end. EXPECT
    // does not leave the test on failure, so that last line is still reached.
    const NumberGrouping saved = Utility::CurrentGrouping();
    Utility::SetCurrentGrouping(NumberGrouping::English());
    EXPECT_EQ(Utility::ChangeThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(Utility::ChangeThousandsSeparator(0), "0");
    Utility::SetCurrentGrouping({".", "\3"});
    EXPECT_EQ(Utility::ChangeThousandsSeparator(-1200), "-1.200");
    Utility::SetCurrentGrouping(saved);
}

TEST(UtilityTest, HexToColorIgnoresPrefixesAndReadsAlphaFromEightDigits) {
    // Each pair of digits is one byte divided by 255: 3b is 59, 32 is 50 and 53 is 83.
    const Color expected{59 / 255.0f, 50 / 255.0f, 83 / 255.0f, 1.0f};
    for (const char* text : {"3b3253", "#3b3253", "0x3b3253", "3B3253"}) EXPECT_EQ(Utility::HexToColor(text), expected) << text;
    const Color translucent = Utility::HexToColor("#3b325380");
    EXPECT_EQ(translucent.a, 128 / 255.0f);
    EXPECT_EQ(translucent.r, expected.r);
    // Seven characters are not a colour with alpha.
    EXPECT_EQ(Utility::HexToColor("3b32538").a, 1.0f);
}

TEST(UtilityTest, HexToColorReadsAMalformedPairAsZero) {
    // "zz" cannot be read and gives red 0, "32" gives green 50 / 255, and the absent third pair
    // gives blue 0. ParseHexColor would refuse the same text outright.
    const Color c = Utility::HexToColor("zz32");
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.g, 50 / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
}

TEST(UtilityTest, ShuffleListKeepsEveryElementAndEmptiesTheInput) {
    std::vector<int> input{1, 2, 3, 4, 5};
    // The input is taken by reference and left empty, so a caller that still needs the old order
    // must copy it first. Sorting the result shows that nothing was lost or doubled.
    std::vector<int> shuffled = Utility::ShuffleList(input);
    EXPECT_TRUE(input.empty());
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> none;
    EXPECT_TRUE(Utility::ShuffleList(none).empty());
}

// The order comes from the game's one random source, so a seeded run (--seed) shuffles alike.
TEST(UtilityTest, ShuffleListRepeatsUnderTheSameSeed) {
    auto shuffleOnce = [](std::uint32_t seed) {
        Random::InitState(seed);
        // The list is rebuilt on each call because ShuffleList empties it. With twenty elements,
        // two seeds are very unlikely to give the same order by chance.
        std::vector<int> input(20);
        std::iota(input.begin(), input.end(), 0);
        return Utility::ShuffleList(input);
    };
    const std::vector<int> first = shuffleOnce(11);
    EXPECT_EQ(shuffleOnce(11), first);
    EXPECT_NE(shuffleOnce(12), first);
}

}  // namespace
}  // namespace quillet
