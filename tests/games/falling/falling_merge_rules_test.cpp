// The falling-merge rules: the merge table, colours, the starting bottom row, 2048Up's next column.
#include "games/falling/falling_merge_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quillet {
namespace {

namespace R = FallingMergeRules;

TEST(FallingMergeRules, AnAreaMultipliesItsTargetByThePowerOfTwoNearestItsSize) {
    struct Case {
        int areaSize, factor;
    };
    // Sizes halfway between two powers go up: 3 gives 4, 6 gives 8, 12 gives 16 and 24 gives 32.
    // Below the halfway point they go down, as 5 to 4 and 11 to 8.
    for (const Case c : {Case{2, 2}, {3, 4}, {4, 4}, {5, 4}, {6, 8}, {7, 8}, {11, 8}, {12, 16}, {24, 32}})
        EXPECT_EQ(R::NearestPowerOfTwo(c.areaSize), c.factor) << "k = " << c.areaSize;
    EXPECT_EQ(R::MergedNumber(4, 2), 8);
    EXPECT_EQ(R::MergedNumber(4, 3), 16);
    EXPECT_EQ(R::MergedNumber(4, 5), 16);
}

TEST(FallingMergeRules, ColourIsTheRoundedLogOfTheNumberLessOneAndFloorsTakeTheLast) {
    EXPECT_EQ(R::ColorIndexFor(2), 0);
    EXPECT_EQ(R::ColorIndexFor(4), 1);
    EXPECT_EQ(R::ColorIndexFor(8), 2);
    // 65536 is 2 to the power 16, and 16 - 1 = 15.
    EXPECT_EQ(R::ColorIndexFor(65536), 15);
    EXPECT_EQ(R::ColorIndexFor(R::FloorNumber), R::FloorColorIndex);
}

TEST(FallingMergeRules, TheStartingBottomRowHoldsEachPowerOnce) {
    for (int seed = 0; seed < 8; ++seed) {
        int draws = seed;
        // The callback gets the number of entries left and must return an index below it. The
        // running total carries over between calls, so the draws vary within a row as well as
        // between seeds.
        const auto row = R::StartingBottomRow(5, [&](int remaining) { return (draws += 3) % remaining; });
        ASSERT_EQ(row.size(), 5u);
        EXPECT_EQ(std::set<int>(row.begin(), row.end()), (std::set<int>{2, 4, 8, 16, 32}));
    }
    // Always the first entry left: the powers in order.
    EXPECT_EQ(R::StartingBottomRow(5, [](int) { return 0; }), (std::vector<int>{2, 4, 8, 16, 32}));
}

TEST(FallingMergeRules, NextColumnTriesTheDrawnColumnAndTheTwoAfterItWrapping) {
    // The set is captured by copy because the parameter is gone once the outer lambda returns.
    const auto taken = [](std::set<int> columns) { return [columns](int c) { return columns.count(c) > 0; }; };
    EXPECT_EQ(R::NextColumn(3, 5, taken({})), 3);
    EXPECT_EQ(R::NextColumn(3, 5, taken({3})), 4);
    // Columns 3 and 4 are taken, so the third try wraps round: (3 + 2) % 5 = 0.
    EXPECT_EQ(R::NextColumn(3, 5, taken({3, 4})), 0);
    // Columns 1 and 2 are free, but the three tries end at column 0.
    EXPECT_EQ(R::NextColumn(3, 5, taken({3, 4, 0})), std::nullopt);  // the game is over
    EXPECT_EQ(R::NextColumn(4, 5, taken({4, 0})), 1);
    EXPECT_EQ(R::NextColumn(2, 5, taken({3, 4, 0})), 2);  // free columns further on are never looked at
}

}  // namespace
}  // namespace quillet
