/*
 * Derives the range of new numbers and the cap on merged ones from a single clamp, so changing it
 * moves both.
 */
#include "games/get11/get11_rules.h"

#include "platform/engine/random.h"

#include <algorithm>
#include <limits>

namespace quillet::Get11Rules {

int HighestNewNumber(int largestOnField) { return std::clamp(largestOnField, 4, 6) - 1; }

// The int maximum clamps to 6, so a 5×5 field gives 5 + 25 = 30.
int LargestNumber(int cells) { return HighestNewNumber(std::numeric_limits<int>::max()) + std::max(cells, 1); }

// Limiting before the addition avoids overflow: on 25 cells 29 becomes 30, and 30 stays 30.
int MergedNumber(int number, int cells) { return std::min(number, LargestNumber(cells) - 1) + 1; }

int NewNumber(int largestOnField) { return Random::Deal().Range(1, HighestNewNumber(largestOnField) + 1); }

}  // namespace quillet::Get11Rules
