#pragma once
// The falling-merge games' rules for the falling loop: powers of two, an area multiplies its target by
// the power of two nearest its size and scores the new number, a coin may drop on any merge, a new game
// starts with 2¹ … 2^columns along the bottom row, the brick keeps to whole rows, and a restore takes
// only powers of two. 2048Up brings each brick in a random column (or the next one or two along).
#include "games/falling_loop/falling_rule_set.h"

namespace quillet {

class FallingMergeRuleSet : public FallingRuleSet {
public:
    static const FallingMergeRuleSet& Instance();

    int MergedNumber(int number, int areaSize) const override;
    int MergeScore(int mergedNumber, int areaSize) const override;
    bool PaysCoinFor(int) const override { return true; }
    int ColorIndexFor(int number) const override;
    int DrawNumber(int stars) const override;
    void StartingBottomRow(int columns, std::vector<int>& out) const override;
    bool FallsPartWay() const override { return false; }
    int LargestNumber() const override;
    NumberRule StoredNumberRule() const override;
};

class FallingMergeUpRuleSet final : public FallingMergeRuleSet {
public:
    static const FallingMergeUpRuleSet& Instance();

    int NextCellDraws(int columns) const override { return columns; }
    std::optional<Vector2Int> NextCell(Vector2Int size, int draw, const TopTaken& topTaken) const override;
};

}  // namespace quillet
