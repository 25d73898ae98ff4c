/*
 * Fills a table of SDL_mixer function pointers by looking each one up by name at run time.
 */
#include "platform/audio/mixer_library.h"

#include "platform/system/library_binder.h"

namespace quillet {

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    return LoadLibraryOnce<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0",
        [](LibraryBinder& b, MixerLibrary& l) {
            // The chain stops at the first name that does not bind and returns false. A pointer
            // added to the struct needs its own Bind here, or it stays null even when this returns
            // true.
            return b.Bind("Mix_OpenAudioDevice", l.OpenAudioDevice) &&
                   b.Bind("Mix_AllocateChannels", l.AllocateChannels) && b.Bind("Mix_CloseAudio", l.CloseAudio) &&
                   b.Bind("Mix_QuickLoad_RAW", l.QuickLoad_RAW) && b.Bind("Mix_FreeChunk", l.FreeChunk) &&
                   b.Bind("Mix_PlayChannel", l.PlayChannel) && b.Bind("Mix_HaltChannel", l.HaltChannel) &&
                   b.Bind("Mix_Volume", l.Volume) && b.Bind("Mix_Pause", l.Pause) && b.Bind("Mix_Resume", l.Resume) &&
                   b.Bind("Mix_Playing", l.Playing) && b.Bind("Mix_SetPostMix", l.SetPostMix) &&
                   b.Bind("Mix_RegisterEffect", l.RegisterEffect) &&
                   b.Bind("Mix_UnregisterAllEffects", l.UnregisterAllEffects);
        },
        error);
}

}  // namespace quillet
