#pragma once
// Pictures the colour themes name: the chalk numerals "digit_chalk_0" to "digit_chalk_24" (white
// shapes, tinted by a theme's label colours) and the full-screen backgrounds "background_classic",
// "background_midnight", "background_candy", "background_chalkboard" and "background_contrast".
#include "platform/art/art_library.h"

namespace quillet {

inline constexpr int kChalkDigitCount = 25;  // numerals 0 to 24

void RegisterThemeArt(ArtLibrary& library = ArtLibrary::Instance());

}  // namespace quillet
