#pragma once
// SDL_ttf, loaded when the first font opens rather than at process start, as SDL_mixer is: the
// shaping and Unicode libraries it pulls in are then mapped privately, and the process starts with
// fewer libraries to bind.
#include <SDL_ttf.h>

#include <string>

namespace quillet {

struct TtfLibrary {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_FontAscent) FontAscent = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;

    // The loaded library (kept for the rest of the process), or null with the reason in `error`.
    // Safe to call from any thread; the first call loads it.
    static const TtfLibrary* Load(std::string& error);
};

}  // namespace quillet
