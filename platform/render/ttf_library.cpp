#include "platform/render/ttf_library.h"

#include "platform/system/library_binder.h"

namespace quillet {

const TtfLibrary* TtfLibrary::Load(std::string& error) {
    static TtfLibrary library;
    static std::string failure;
    static const bool loaded = [] {
        LibraryBinder binder("libSDL2_ttf-2.0.so.0");
        TtfLibrary& l = library;
        const bool all = binder.Bind("TTF_Init", l.Init) && binder.Bind("TTF_Quit", l.Quit) &&
                         binder.Bind("TTF_OpenFont", l.OpenFont) && binder.Bind("TTF_CloseFont", l.CloseFont) &&
                         binder.Bind("TTF_SetFontStyle", l.SetFontStyle) && binder.Bind("TTF_SizeUTF8", l.SizeUTF8) &&
                         binder.Bind("TTF_FontLineSkip", l.FontLineSkip) &&
                         binder.Bind("TTF_FontAscent", l.FontAscent) &&
                         binder.Bind("TTF_RenderUTF8_Blended", l.RenderUTF8_Blended);
        failure = binder.Failure();
        return all;
    }();
    if (!loaded) error = failure;
    return loaded ? &library : nullptr;
}

}  // namespace quillet
