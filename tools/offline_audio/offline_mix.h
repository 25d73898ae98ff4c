#pragma once
// The game's mix without a device: a backend for AudioSystem that sums its voices exactly as the
// SDL_mixer device does (16-bit, each channel at its volume, held at full scale, a fade at the
// start of each loop) and then runs the same limiter on the sum, into memory instead of a sound
// card. For measuring and for writing WAV files; never part of the game itself.
#include "platform/audio/audio_backend.h"
#include "platform/audio/soft_limiter.h"
#include "platform/audio/start_fade.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quillet {

class OfflineMix {
public:
    static constexpr int kChannels = 32;  // as many as the device mixes

    // Off: the plain sum, as a mix without the limiter would be.
    bool limiterOn = true;

    // Appends the next `frames` stereo frames of the output to `out`.
    void Render(std::size_t frames, std::vector<std::int16_t>& out);

    std::size_t PlayingVoices() const;
    // Samples of the sum that passed full scale before the limiter (held at full scale by the
    // 16-bit mixing), and the sum's highest magnitude before it was held.
    std::size_t overloadedSamples = 0;
    int sumPeak = 0;

    // An AudioSystem backend that plays through this mix.
    static std::unique_ptr<AudioBackend> Backend(std::shared_ptr<OfflineMix> mix);

private:
    friend class OfflineBackend;

    struct Chunk {
        std::shared_ptr<const AudioClip> clip;
        std::vector<std::int16_t> converted;
        std::span<const std::int16_t> samples;
    };
    struct Channel {
        const Chunk* chunk = nullptr;
        std::size_t position = 0;  // samples into the chunk
        int volume = 0;
        bool loop = false;
        bool paused = false;
        std::uint32_t generation = 0;
        StartFade fade;
    };

    VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, int pitchStep, bool loop, float gain);
    Channel* Owned(VoiceHandle voice);
    const Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchStep);

    std::unordered_map<std::uint64_t, std::unique_ptr<Chunk>> chunks;
    std::array<Channel, kChannels> channels{};
    SoftLimiter limiter;
    std::vector<std::int16_t> voiceBlock;
    std::vector<std::int32_t> sum;
};

}  // namespace quillet
