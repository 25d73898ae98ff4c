/*
 * Sets the pointer's visibility through SDL; a call made before video starts is dropped, not
 * remembered.
 */
#include "platform/system/system_cursor.h"

#include <SDL.h>

namespace quillet {

void SystemCursor::SetVisible(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace quillet
