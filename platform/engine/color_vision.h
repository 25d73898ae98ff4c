#pragma once
// How a colour looks to a player without one kind of cone: the protan (no red cones), deutan (no
// green cones) and tritan (no blue cones) forms at full severity, by the physiological model of
// Machado, Oliveira and Fernandes (2009), applied in linear RGB.
#include "platform/engine/math.h"

#include <array>

namespace quillet {

enum class ColorVision { Normal, Protan, Deutan, Tritan };

inline constexpr std::array<ColorVision, 4> AllColorVisions = {ColorVision::Normal, ColorVision::Protan,
                                                               ColorVision::Deutan, ColorVision::Tritan};

const char* ColorVisionName(ColorVision vision);

// The sRGB colour a player with `vision` sees for `c`; alpha is kept.
Color SeenAs(Color c, ColorVision vision);

// CIEDE2000 between two colours as a player with `vision` sees them.
double SeenDifference(Color first, Color second, ColorVision vision);

}  // namespace quillet
