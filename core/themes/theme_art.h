#pragma once
// Pictures the colour themes name: the chalk digits "digit_chalk_0" to "digit_chalk_9" (white
// shapes, tinted by a theme's label colours; bricks write their numbers with them) and the full-screen backgrounds "background_classic",
// "background_midnight", "background_candy", "background_chalkboard" and "background_contrast".
#include "platform/art/art_library.h"

namespace quillet {

inline constexpr int kChalkDigitCount = 10;  // the digits 0 to 9

void RegisterThemeArt(ArtLibrary& library = ArtLibrary::Instance());

}  // namespace quillet
