#pragma once
// How different two colours look: sRGB into CIELAB (D65 white) and the CIEDE2000 colour difference,
// where about 1 is the smallest difference a person notices side by side and 10 or more reads at a
// glance.
#include "platform/engine/math.h"

namespace quillet {

struct Lab {
    double L = 0, a = 0, b = 0;
};

// An sRGB colour (alpha ignored) in CIELAB.
Lab ToLab(Color c);
// The same, for a colour already in linear RGB.
Lab LinearToLab(double r, double g, double b);
// CIEDE2000 with the usual weights kL = kC = kH = 1.
double Ciede2000(const Lab& first, const Lab& second);

// The sRGB transfer curve, from an sRGB channel (0..1) to linear light and back.
double SrgbToLinear(double channel);
double LinearToSrgb(double channel);

}  // namespace quillet
