#pragma once
// The fixed rules of the count-down game as pure functions: how far a merged area counts its target
// down, what a merge scores, what a star brick is worth, which numbers fall next and which star totals
// are recorded.
#include <optional>
#include <string>

namespace quillet::CountDownRules {

// Cell numbers: 1 and more an ordinary brick, 0 a column floor, below 0 a star brick.
inline constexpr int FloorNumber = 0;
// A star brick is worth at most this many stars.
inline constexpr int MaxStarValue = 6;

// The target's new number when an area of `areaSize` bricks (at least 2) with `number` merges into
// it: n + 1 − k from 2 up, 1 − k for 1 and 0, n × k for star bricks; a result of 0 becomes −1.
constexpr int MergedNumber(int number, int areaSize) {
    int merged = 0;
    if (number >= 2)
        merged = number + 1 - areaSize;
    else if (number >= 0)
        merged = 1 - areaSize;
    else
        merged = number * areaSize;
    return merged == 0 ? -1 : merged;
}

// Points for a merge of `areaSize` bricks that left the number `mergedNumber`.
constexpr int MergeScore(int mergedNumber, int areaSize) {
    return mergedNumber > 0 ? (10 * mergedNumber + 10) * areaSize : 10000 * areaSize - 10000;
}

constexpr bool IsStar(int number) { return number < 0; }
// Stars a star brick gives when collected: min(−number, 6).
constexpr int StarValue(int number) { return -number < MaxStarValue ? -number : MaxStarValue; }
// The value the star fly-in shows for a collected star brick (not capped).
constexpr int StarFlyInValue(int number) { return -50 * number; }

// Theme colour index of a brick: its number, 0 for floors and star bricks.
constexpr int ColorIndexFor(int number) { return number > 0 ? number : 0; }

// New numbers are drawn uniformly from stars + 2 to stars + 4, both included.
constexpr int LowestNewNumber(int stars) { return stars + 2; }
constexpr int HighestNewNumber(int stars) { return stars + 4; }

// The preference key that counts how often a star total was reached: "open_block_number_" + (stars + 4)
// for 6 to 16 stars, nothing for other totals.
std::optional<std::string> StarRecordKey(int stars);
// Raises the record of `stars` by 1 in the preferences store (1 when absent); other totals record nothing.
void RecordsStars(int stars);

}  // namespace quillet::CountDownRules
