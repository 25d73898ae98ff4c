#pragma once
// What plays the voices of the sound sources: the SDL_mixer device, or nothing at all (headless, or
// when no device opens). Sources keep their own clocks, so game logic sees the same isPlaying and
// time whichever backend runs.
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace quillet {

struct VoiceHandle {
    int channel = -1;
    std::uint32_t generation = 0;
    bool IsValid() const { return channel >= 0; }
};

// Playback rates come in steps of 1/100, so pitched copies of a clip can be cached per step.
inline constexpr float kMinPitch = 0.25f;
inline constexpr float kMaxPitch = 4.0f;
inline int PitchStep(float pitch) {
    return static_cast<int>(std::lround(std::clamp(std::isfinite(pitch) ? pitch : 1.0f, kMinPitch, kMaxPitch) * 100.0f));
}
inline float PitchOfStep(int step) { return static_cast<float>(step) / 100.0f; }

// A voice's gain as the mixer's channel volume (0..128), where the sum is made.
inline constexpr int kMixerMaxVolume = 128;
inline int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * kMixerMaxVolume));
}

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` at the rate of `pitchStep`; an invalid handle when nothing plays it.
    virtual VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, int pitchStep, bool loop, float gain) = 0;
    virtual void SetGain(VoiceHandle voice, float gain) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual bool IsSilent() const = 0;
};

// Plays nothing.
std::unique_ptr<AudioBackend> MakeNullAudioBackend();

// Opens the audio device through SDL_mixer; nullptr with the reason in `error` when it cannot. Its
// output passes through a SoftLimiter, and looping voices start with a StartFade.
std::unique_ptr<AudioBackend> OpenMixerAudioBackend(std::string& error);

}  // namespace quillet
