#pragma once
// A sound: 16-bit PCM at 44.1 kHz, mono or stereo, made once and shared by every source that plays it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillet {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // `samples` are interleaved when `channels` is 2. Channels other than 1 or 2 are taken as 1.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples);
    // A clip that only keeps time: `frames` long, with no samples. A run that never opens a device
    // plays these, so the sources' clocks behave as with sound.
    static AudioClip Silent(std::string name, int channels, std::size_t frames);

    // The sound's name without its folder ("sound_click" for the resource "Sounds/sound_click").
    const std::string& name() const { return clipName; }
    int channels() const { return channelCount; }
    int frequency() const { return kFrequency; }
    // Sample frames (one sample per channel each).
    std::size_t frames() const { return frameCount; }
    // Length in seconds.
    float length() const { return static_cast<float>(frames()) / kFrequency; }
    // Empty for a silent clip.
    std::span<const std::int16_t> samples() const { return pcm; }
    // Unique for the life of the process; caches keyed by clip use it instead of the address.
    std::uint64_t id() const { return clipId; }

private:
    std::string clipName;
    int channelCount;
    std::vector<std::int16_t> pcm;
    std::size_t frameCount;
    std::uint64_t clipId;
};

}  // namespace quillet
