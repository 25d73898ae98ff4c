#include "platform/audio/mixer_library.h"

#include "platform/system/library_binder.h"

namespace quillet {

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static MixerLibrary library;
    static std::string failure;
    static const bool loaded = [] {
        LibraryBinder binder("libSDL2_mixer-2.0.so.0");
        MixerLibrary& l = library;
        const bool all = binder.Bind("Mix_OpenAudioDevice", l.OpenAudioDevice) &&
                         binder.Bind("Mix_AllocateChannels", l.AllocateChannels) &&
                         binder.Bind("Mix_CloseAudio", l.CloseAudio) &&
                         binder.Bind("Mix_QuickLoad_RAW", l.QuickLoad_RAW) &&
                         binder.Bind("Mix_FreeChunk", l.FreeChunk) &&
                         binder.Bind("Mix_PlayChannel", l.PlayChannel) &&
                         binder.Bind("Mix_HaltChannel", l.HaltChannel) && binder.Bind("Mix_Volume", l.Volume) &&
                         binder.Bind("Mix_Pause", l.Pause) && binder.Bind("Mix_Resume", l.Resume) &&
                         binder.Bind("Mix_Playing", l.Playing) && binder.Bind("Mix_SetPostMix", l.SetPostMix) &&
                         binder.Bind("Mix_RegisterEffect", l.RegisterEffect) &&
                         binder.Bind("Mix_UnregisterAllEffects", l.UnregisterAllEffects);
        failure = binder.Failure();
        return all;
    }();
    if (!loaded) error = failure;
    return loaded ? &library : nullptr;
}

}  // namespace quillet
