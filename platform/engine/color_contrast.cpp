/*
 * Linearizes the sRGB channels, weights them into a luminance, and divides the lighter by the
 * darker, so argument order does not matter; alpha plays no part.
 */
#include "platform/engine/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Black on white gives 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor above zero for
    // black.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace quillet
