/*
 * Turns a finished brick-breaker game's totals into experience and coins by a weighted sum, with
 * no state and no upper or lower limit.
 */
#include "screens/result/result_awards.h"

namespace quillet {

ResultAwards AwardsFor(int score, int stars, int luckyBonuses, int allClears) {
    const float s = static_cast<float>(score), t = static_cast<float>(stars);
    const float l = static_cast<float>(luckyBonuses), a = static_cast<float>(allClears);
    ResultAwards awards;
    awards.experience = 0.04f * s + 4.0f * t + 9.0f * l + 9.0f * a;
    // Score 1700, 12 stars, one lucky bonus and no clears give 12 + 3.4 + 5 = 20.4, so 20 coins;
    // the experience, 68 + 48 + 9 = 125, keeps its fraction.
    awards.coins = static_cast<int>(t + 0.002f * s + 5.0f * l + 5.0f * a);
    return awards;
}

}  // namespace quillet
