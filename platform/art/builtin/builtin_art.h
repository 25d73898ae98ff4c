#pragma once
// The app's own pictures (bricks, badges, rewards, widgets, icons, logo). The app calls this once at
// start-up; other layers register their own recipes next to these.
#include "platform/art/art_color.h"
#include "platform/art/art_library.h"

#include <vector>

namespace quillet {

void RegisterBuiltinArt(ArtLibrary& library);

// Colours of the title picture's number bricks, by number (index = number, wrapping). Empty lists:
// the logo's bright colours with white numbers.
struct TitleArtColors {
    std::vector<ArtColor> bodies;
    std::vector<ArtColor> labels;
    ArtColor Body(int number) const;
    ArtColor Label(int number) const;
};
// The title picture ("title_art" is it in the logo's colours) with its bricks in `colors`.
ArtRecipe TitleArtRecipe(TitleArtColors colors);

}  // namespace quillet
