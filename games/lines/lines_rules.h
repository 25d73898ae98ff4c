#pragma once
// The numbers of the path-lines game: every number is a power of two; new bricks are 1, 2, 4 or 8
// with equal chance; a group of `bricksToMerge` or more equal bricks becomes one brick of the
// number times `bricksToMerge`, whatever the size of the group.
#include "core/state/counter_limits.h"

#include <string>
#include <vector>

namespace quillet::LinesRules {

inline constexpr int StartingBricks = 5;      // 2, 4, 8, 16, 32 on distinct cells
inline constexpr int LargestNumber = kMaxPowerOfTwo;

// 1, 2, 4 or 8, from the game's random source.
int NewNumber();
// log2 of the number, rounded: 1 → 0, 2 → 1, 4 → 2 ...
int ColorIndexFor(int number);
// A power of two from 1 to LargestNumber.
bool IsBrickNumber(int number);
// A stored cell: empty (0) or a brick number.
inline bool IsStoredCell(int value) { return value == 0 || IsBrickNumber(value); }
// The number a group of `number`s merges into; LargestNumber at most.
int MergedNumber(int number, int bricksToMerge);

}  // namespace quillet::LinesRules
