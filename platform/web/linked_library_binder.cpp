// The browser build has no dlopen: SDL_ttf and SDL_mixer are linked into the game, and the binder
// finds their functions by name in this table. What the table lacks is reported as a missing symbol.
#include "platform/system/library_binder.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cstring>
#include <iterator>

namespace quillet {
namespace {

struct LinkedSymbol {
    const char* name;
    void* address;
};

#define QUILLET_LINKED(function) LinkedSymbol{#function, reinterpret_cast<void*>(&function)}
const LinkedSymbol kLinked[] = {
    QUILLET_LINKED(Mix_OpenAudioDevice), QUILLET_LINKED(Mix_AllocateChannels), QUILLET_LINKED(Mix_CloseAudio),
    QUILLET_LINKED(Mix_QuickLoad_RAW),   QUILLET_LINKED(Mix_FreeChunk),        QUILLET_LINKED(Mix_PlayChannel),
    QUILLET_LINKED(Mix_HaltChannel),     QUILLET_LINKED(Mix_Volume),           QUILLET_LINKED(Mix_Pause),
    QUILLET_LINKED(Mix_Resume),          QUILLET_LINKED(Mix_Playing),          QUILLET_LINKED(Mix_SetPostMix),
    QUILLET_LINKED(Mix_RegisterEffect),  QUILLET_LINKED(Mix_UnregisterAllEffects),
    QUILLET_LINKED(TTF_Init),            QUILLET_LINKED(TTF_Quit),             QUILLET_LINKED(TTF_OpenFont),
    QUILLET_LINKED(TTF_CloseFont),       QUILLET_LINKED(TTF_SetFontStyle),     QUILLET_LINKED(TTF_SizeUTF8),
    QUILLET_LINKED(TTF_FontLineSkip),    QUILLET_LINKED(TTF_FontAscent),       QUILLET_LINKED(TTF_RenderUTF8_Blended),
};
#undef QUILLET_LINKED

}  // namespace

LibraryBinder::LibraryBinder(const char* soname) : soname(soname), handle(const_cast<LinkedSymbol*>(kLinked)) {}

void* LibraryBinder::Find(const char* name) {
    for (const LinkedSymbol& symbol : kLinked)
        if (std::strcmp(symbol.name, name) == 0) return symbol.address;
    if (failure.empty()) failure = fmt::format("{} has no {}", soname, name);
    return nullptr;
}

}  // namespace quillet
