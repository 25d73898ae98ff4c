#pragma once
// The fixed rules of the three falling-merge games (2048Bricks, 2048Move, 2048Up) as pure functions:
// bricks carry powers of two, an area of k bricks multiplies its target by the power of two nearest k,
// the starting bottom row holds each power 2¹ … 2^columns once, and in 2048Up each new brick appears
// in a random column, or the next one or two along when that column is full.
#include "core/state/counter_limits.h"
#include "platform/engine/math.h"

#include <functional>
#include <optional>
#include <vector>

namespace quillet::FallingMergeRules {

// A column floor of 2048Up: the cell holds 0 and draws in the last colour of the theme.
inline constexpr int FloorNumber = 0;
inline constexpr int FloorColorIndex = 8192;

constexpr bool IsPowerOfTwo(int number) { return number >= 2 && (number & (number - 1)) == 0; }

// log₂(number) − 1, rounded to the nearest integer: 2 → 0, 4 → 1, 8 → 2; floors take the last colour.
int ColorIndexFor(int number);

// The power of two nearest to `areaSize`, the larger one on a tie: 2 → 2, 3 → 4, 5 → 4, 6 → 8, 12 → 16.
constexpr int NearestPowerOfTwo(int areaSize) {
    int power = 1;
    while (power * 2 <= areaSize) power *= 2;
    // power ≤ k < 2·power; on a tie (k − power == 2·power − k) the larger.
    return areaSize - power < 2 * power - areaSize ? power : 2 * power;
}

// The largest number a brick carries: merges stop there instead of overflowing.
inline constexpr int LargestNumber = kMaxPowerOfTwo;

// The target's number after an area of `areaSize` bricks with `number` merged into it.
constexpr int MergedNumber(int number, int areaSize) {
    return SaturatingMultiply(number, NearestPowerOfTwo(areaSize), LargestNumber);
}

// A new number from a draw `exponent` of 1 to 4: 2, 4, 8 or 16.
constexpr int NumberForExponent(int exponent) { return 1 << exponent; }
inline constexpr int LowestExponent = 1;
inline constexpr int HighestExponent = 4;

// The bottom row of a new game on `columns` columns: 2¹ … 2^columns, each taken out of the list by
// `pick(remaining)` (a uniform index below `remaining`), from the left column on.
std::vector<int> StartingBottomRow(int columns, const std::function<int(int)>& pick);

// 2048Up: the column of the new brick, from the drawn column on: it, the next, or the one after
// (wrapping); nothing when all three top cells are taken (the game is over).
std::optional<int> NextColumn(int drawn, int columns, const std::function<bool(int)>& topTaken);

}  // namespace quillet::FallingMergeRules
