/*
 * Draws the numbers of new bricks; Random::Range excludes its upper end, hence the + 1.
 */
#include "games/get11/get11_rules.h"

#include "platform/engine/random.h"

#include <algorithm>

namespace quillet::Get11Rules {

int HighestNewNumber(int largestOnField) { return std::clamp(largestOnField, 4, 6) - 1; }

int NewNumber(int largestOnField) { return Random::Range(1, HighestNewNumber(largestOnField) + 1); }

}  // namespace quillet::Get11Rules
