#pragma once
// The app's own pictures (bricks, badges, rewards, widgets, icons, logo). The app calls this once at
// start-up; other layers register their own recipes next to these.
#include "platform/art/art_library.h"

namespace quillet {

void RegisterBuiltinArt(ArtLibrary& library);

}  // namespace quillet
