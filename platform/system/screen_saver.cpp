#include "platform/system/screen_saver.h"

#include <SDL.h>

namespace quillet {

void ScreenSaver::KeepScreenOn() {
    // The hint covers a video subsystem started later; the call covers one that runs now.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace quillet
