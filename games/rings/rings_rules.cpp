/*
 * Turns the index of the last threshold reached into a colour count: with startColorsCount 3 and
 * two thresholds reached, 1 + 3 + 1 = 5.
 */
#include "games/rings/rings_rules.h"

#include <algorithm>

namespace quillet::RingsRules {

int ColorsInPlay(int score, int startColorsCount, int colorsCount, std::span<const int> scoresForUpgrade) {
    int reached = -1;
    for (std::size_t k = 0; k < scoresForUpgrade.size(); ++k)
        if (scoresForUpgrade[k] <= score) reached = static_cast<int>(k);
    return std::clamp(reached + startColorsCount + 1, 0, std::max(colorsCount, 0));
}

}  // namespace quillet::RingsRules
