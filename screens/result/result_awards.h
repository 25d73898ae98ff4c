#pragma once
// What a finished brick-breaker game earns on the result screen, from its score S, stars T, lucky
// bonuses L and board clears A: experience 0.04·S + 4·T + 9·L + 9·A and coins T + 0.002·S + 5·L + 5·A
// truncated toward zero, both summed in 32-bit floating point.
namespace quillet {

struct ResultAwards {
    float experience = 0;
    int coins = 0;
};

ResultAwards AwardsFor(int score, int stars, int luckyBonuses, int allClears);

}  // namespace quillet
