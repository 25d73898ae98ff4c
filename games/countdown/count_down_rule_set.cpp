/*
 * Hands the falling loop the count-down formulas through one shared instance that holds no state
 * of its own. Only drawing a new number depends on chance.
 */
#include "games/countdown/count_down_rule_set.h"

#include "core/state/counter_limits.h"
#include "games/countdown/count_down_rules.h"
#include "platform/engine/random.h"

namespace quillet {

const CountDownRuleSet& CountDownRuleSet::Instance() {
    static const CountDownRuleSet rules;
    return rules;
}

int CountDownRuleSet::MergedNumber(int number, int areaSize) const { return CountDownRules::MergedNumber(number, areaSize); }

int CountDownRuleSet::MergeScore(int mergedNumber, int areaSize) const {
    return CountDownRules::MergeScore(mergedNumber, areaSize);
}

int CountDownRuleSet::ColorIndexFor(int number) const { return CountDownRules::ColorIndexFor(number); }

int CountDownRuleSet::StarValue(int number) const { return CountDownRules::StarValue(number); }

int CountDownRuleSet::LargestNumber() const { return kMaxBrickNumber; }

int CountDownRuleSet::DrawNumber(int stars) const {
    // Range leaves out its upper bound, hence the + 1: 3 stars pass 5 and 8, which yields 5, 6 or
    // 7.
    return Random::Deal().Range(CountDownRules::LowestNewNumber(stars), CountDownRules::HighestNewNumber(stars) + 1);
}

}  // namespace quillet
