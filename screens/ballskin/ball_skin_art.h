#pragma once
// The ball-skin pictures: "skin_" + ball name for every skin of the catalogue (ball_skin_catalog.h).
#include "platform/art/art_library.h"

namespace quillet {

void RegisterBallSkinArt(ArtLibrary& library = ArtLibrary::Instance());

}  // namespace quillet
