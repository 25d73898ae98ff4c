#pragma once
// How far apart two colours read: relative luminance of sRGB colours and the contrast ratio between
// two of them, from 1 (the same) to 21 (black on white).
#include "platform/engine/math.h"

namespace quillet {

float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);

}  // namespace quillet
