#include "platform/audio/mixer_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace quillet {
namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

template <class F>
bool Bind(void* handle, const char* name, F& function, std::string& missing) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (!function) missing = name;
    return function != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static MixerLibrary library;
    static std::string failure;
    static const bool loaded = [] {
        void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failure = fmt::format("{} cannot be loaded: {}", kSoname, dlerror());
            return false;
        }
        std::string missing;
        MixerLibrary& l = library;
        const bool all = Bind(handle, "Mix_OpenAudioDevice", l.OpenAudioDevice, missing) &&
                         Bind(handle, "Mix_AllocateChannels", l.AllocateChannels, missing) &&
                         Bind(handle, "Mix_CloseAudio", l.CloseAudio, missing) &&
                         Bind(handle, "Mix_QuickLoad_RAW", l.QuickLoad_RAW, missing) &&
                         Bind(handle, "Mix_FreeChunk", l.FreeChunk, missing) &&
                         Bind(handle, "Mix_PlayChannel", l.PlayChannel, missing) &&
                         Bind(handle, "Mix_HaltChannel", l.HaltChannel, missing) &&
                         Bind(handle, "Mix_Volume", l.Volume, missing) &&
                         Bind(handle, "Mix_Pause", l.Pause, missing) &&
                         Bind(handle, "Mix_Resume", l.Resume, missing) &&
                         Bind(handle, "Mix_Playing", l.Playing, missing) &&
                         Bind(handle, "Mix_SetPostMix", l.SetPostMix, missing) &&
                         Bind(handle, "Mix_RegisterEffect", l.RegisterEffect, missing) &&
                         Bind(handle, "Mix_UnregisterAllEffects", l.UnregisterAllEffects, missing);
        if (!all) failure = fmt::format("{} has no {}", kSoname, missing);
        return all;
    }();
    if (!loaded) error = failure;
    return loaded ? &library : nullptr;
}

}  // namespace quillet
