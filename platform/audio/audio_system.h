#pragma once
// The audio device and mixer: opens SDL_mixer (or runs silent), moves every source's clock each
// frame and applies the mixer snapshots' group gains.
#include "platform/audio/synth/audio_group.h"

#include <memory>
#include <string_view>

namespace quillet {

class AudioBackend;
class AudioSource;

class AudioSystem {
public:
    // Headless, or when no audio device opens (logged once as a warning), the game runs silent;
    // sources still keep time. Calling Init again reopens. Starts in the snapshot "SfxOn".
    static void Init(bool headless);
    // Opens the device when none is open yet, without disturbing the sources: a game can start
    // silent (Init(true)) and open the device once its first frame is on the screen. Loops already
    // playing start again on the device.
    static void OpenDevice();
    // Plays through `backend` from now on, as OpenDevice would through the device: an offline
    // mixer renders the game's sound without one.
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    // Stops every source and closes the device; sources made afterwards play silently.
    static void Shutdown();
    // Once a frame, with the frame's real (unscaled) time.
    static void Update(float unscaledDt);

    // True while no device plays (headless, failed open, or not initialised).
    static bool IsSilent();

    // The current gain of a group, as the snapshots have set it.
    static float GroupGain(AudioGroup group);
    // Moves the group gains to the named snapshot over `seconds` of unscaled time (0: at once).
    // An unknown name is logged as a warning and changes nothing (returns false).
    static bool TransitionTo(std::string_view snapshot, float seconds);
    // The snapshot last transitioned to.
    static std::string_view CurrentSnapshot();

private:
    friend class AudioSource;
    static AudioBackend& Backend();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace quillet
