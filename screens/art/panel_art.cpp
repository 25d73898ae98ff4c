/*
 * Passes one library to four picture registrations in turn; ball skins register separately,
 * through RegisterBallSkinArt.
 */
#include "screens/art/panel_art.h"

namespace quillet {

void RegisterPanelArt(ArtLibrary& library) {
    RegisterFlagArt(library);
    RegisterMedalArt(library);
    RegisterProfileIconArt(library);
    RegisterShopArt(library);
}

}  // namespace quillet
