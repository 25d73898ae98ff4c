/*
 * Adds the built-in groups to one library; if two recipes shared a name, the later call would win.
 */
#include "platform/art/builtin/builtin_art.h"

#include "platform/art/builtin/builtin_groups.h"

namespace quillet {

void RegisterBuiltinArt(ArtLibrary& library) {
    RegisterBrickArt(library);
    RegisterRewardArt(library);
    RegisterWidgetArt(library);
    RegisterPointerArt(library);
    RegisterControlIcons(library);
    RegisterMenuIcons(library);
    RegisterLogoArt(library);
}

}  // namespace quillet
