/*
 * Number arithmetic on powers of two: drawing, colouring, validating and merging.
 */
#include "games/lines/lines_rules.h"

#include "platform/engine/random.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace quillet::LinesRules {

// The upper bound is exclusive, so the shift is 0 to 3.
int NewNumber() { return 1 << Random::Deal().Range(0, 4); }

int ColorIndexFor(int number) {
    if (number <= 1) return 0;
    return static_cast<int>(std::lround(std::log2(static_cast<double>(number))));
}

bool IsBrickNumber(int number) {
    // The sign is tested before the cast: the lowest int would otherwise pass as a single bit.
    return number >= 1 && number <= LargestNumber && std::has_single_bit(static_cast<std::uint32_t>(number));
}

int MergedNumber(int number, int bricksToMerge) { return SaturatingMultiply(number, bricksToMerge, LargestNumber); }

}  // namespace quillet::LinesRules
