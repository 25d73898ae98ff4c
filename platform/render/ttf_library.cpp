/*
 * Fills the table of SDL_ttf function pointers from the shared library.
 */
#include "platform/render/ttf_library.h"

#include "platform/system/library_binder.h"

namespace quillet {

const TtfLibrary* TtfLibrary::Load(std::string& error) {
    return LoadLibraryOnce<TtfLibrary>(
        "libSDL2_ttf-2.0.so.0",
        [](LibraryBinder& b, TtfLibrary& l) {
            // The chain stops at the first symbol that fails to bind. A function added to
            // TtfLibrary needs its own Bind here, or its pointer stays null.
            return b.Bind("TTF_Init", l.Init) && b.Bind("TTF_Quit", l.Quit) && b.Bind("TTF_OpenFont", l.OpenFont) &&
                   b.Bind("TTF_CloseFont", l.CloseFont) && b.Bind("TTF_SetFontStyle", l.SetFontStyle) &&
                   b.Bind("TTF_SizeUTF8", l.SizeUTF8) && b.Bind("TTF_FontLineSkip", l.FontLineSkip) &&
                   b.Bind("TTF_FontAscent", l.FontAscent) && b.Bind("TTF_RenderUTF8_Blended", l.RenderUTF8_Blended);
        },
        error);
}

}  // namespace quillet
