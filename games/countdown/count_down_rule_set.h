#pragma once
// The count-down game's rules for the falling loop: merged areas count their target down, star bricks
// are collected as stars, new numbers follow the stars, the brick is drawn between rows, and every
// new brick appears at the top of the middle column.
#include "games/falling_loop/falling_rule_set.h"

namespace quillet {

class CountDownRuleSet final : public FallingRuleSet {
public:
    static const CountDownRuleSet& Instance();

    int MergedNumber(int number, int areaSize) const override;
    int MergeScore(int mergedNumber, int areaSize) const override;
    bool PaysCoinFor(int mergedNumber) const override { return mergedNumber > 0; }
    int ColorIndexFor(int number) const override;
    bool CollectsStars() const override { return true; }
    int StarValue(int number) const override;
    int DrawNumber(int stars) const override;
    bool FallsPartWay() const override { return true; }
    int LargestNumber() const override;
};

}  // namespace quillet
