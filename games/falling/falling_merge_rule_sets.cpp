/*
 * Gives the falling loop its power-of-two rules through shared instances that forward to the pure
 * functions of FallingMergeRules. Random draws are made outside those functions and handed to
 * them, which keeps them deterministic. The Up rules differ only in where the next brick appears.
 */
#include "games/falling/falling_merge_rule_sets.h"

#include "games/falling/falling_merge_rules.h"
#include "platform/engine/random.h"

namespace quillet {

namespace {
bool IsStoredPowerOfTwo(int number) { return FallingMergeRules::IsPowerOfTwo(number); }
}  // namespace

const FallingMergeRuleSet& FallingMergeRuleSet::Instance() {
    static const FallingMergeRuleSet rules;
    return rules;
}

// Three bricks of 4 multiply by 4, since a tie between 2 and 4 goes up: the result is 16, which is
// also the score.
int FallingMergeRuleSet::MergedNumber(int number, int areaSize) const {
    return FallingMergeRules::MergedNumber(number, areaSize);
}

int FallingMergeRuleSet::MergeScore(int mergedNumber, int) const { return mergedNumber; }

int FallingMergeRuleSet::ColorIndexFor(int number) const { return FallingMergeRules::ColorIndexFor(number); }

int FallingMergeRuleSet::DrawNumber(int) const {
    // Range leaves out its upper bound, hence the + 1 that lets 16 be drawn.
    return FallingMergeRules::NumberForExponent(
        Random::Deal().Range(FallingMergeRules::LowestExponent, FallingMergeRules::HighestExponent + 1));
}

void FallingMergeRuleSet::StartingBottomRow(int columns, std::vector<int>& out) const {
    out = FallingMergeRules::StartingBottomRow(columns, [](int remaining) { return Random::Deal().Range(0, remaining); });
}

int FallingMergeRuleSet::LargestNumber() const { return FallingMergeRules::LargestNumber; }

FallingRuleSet::NumberRule FallingMergeRuleSet::StoredNumberRule() const { return IsStoredPowerOfTwo; }

const FallingMergeUpRuleSet& FallingMergeUpRuleSet::Instance() {
    static const FallingMergeUpRuleSet rules;
    return rules;
}

std::optional<Vector2Int> FallingMergeUpRuleSet::NextCell(Vector2Int size, int draw, const TopTaken& topTaken) const {
    // With five columns, a draw of 4 tries columns 4, 0 and 1; if all three are full there is no
    // cell, even with column 2 free.
    const auto column = FallingMergeRules::NextColumn(draw, size.x, topTaken);
    if (!column) return std::nullopt;
    return Vector2Int{*column, size.y - 1};
}

}  // namespace quillet
