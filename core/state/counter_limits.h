#pragma once
// How far the numbers of play go. A number read from the store is clamped into its range before play
// uses it, and the counters saturate at the top instead of wrapping: a stored score, star count or
// brick number near the 32-bit limit would otherwise overflow at the next merge.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillet {

// Score, best score and coins.
inline constexpr int kMaxCounter = std::numeric_limits<int>::max();
// Stars. New brick numbers are stars + 2 to stars + 4 and a merge of k bricks scores (10n + 10)·k, so
// this, far more stars than any player collects, keeps both far below the 32-bit limit.
inline constexpr int kMaxStars = 1'000'000;
// Brick numbers on a field: new ones reach kMaxStars + 4, and merges only count down from there.
inline constexpr int kMaxBrickNumber = kMaxStars + 4;

// The largest power of two an int holds: where the numbers of the games that double them stop.
inline constexpr int kMaxPowerOfTwo = 1 << 30;

// `value` held within [low, high].
constexpr int ClampToRange(std::int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

// counter + gained (gained may be negative), held within [0, high].
constexpr int SaturatingAdd(int counter, int gained, int high = kMaxCounter) {
    return ClampToRange(static_cast<std::int64_t>(counter) + gained, 0, high);
}

// number · factor (both 0 or more), held at `high`.
constexpr int SaturatingMultiply(int number, int factor, int high) {
    return ClampToRange(static_cast<std::int64_t>(number) * factor, 0, high);
}

}  // namespace quillet
