#pragma once
// The session manager's six counters of the game in progress, as one value: what the statistics
// roll-up adds to the lifetime totals; countHighestCombo is the game's highest combo, which the
// lifetime value keeps as a maximum.
namespace quillet {

struct SessionCounters {
    int countPlay = 0;
    int countBreakeBrick = 0;
    int countAllClear = 0;
    int countAllStars = 0;
    int countLuckyBonus = 0;
    int countHighestCombo = 0;

    constexpr bool operator==(const SessionCounters&) const = default;
};

}  // namespace quillet
