#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/pcm_convert.h"
#include "platform/audio/soft_limiter.h"
#include "platform/audio/start_fade.h"

#include <SDL.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace quillet {
namespace {

constexpr int kChannels = 32;
constexpr int kChunkFrames = 1024;

// One clip at one playback rate, in the device's format. At rate 1 a stereo clip is played from
// its own samples (kept alive here); anything else is a converted copy.
struct DeviceChunk {
    std::shared_ptr<const AudioClip> clip;
    std::vector<std::int16_t> converted;
    Mix_Chunk* chunk = nullptr;
};

class MixerAudioBackend final : public AudioBackend {
public:
    explicit MixerAudioBackend(const MixerLibrary& mix) : mix(mix) { mix.SetPostMix(&LimitOutput, &limiter); }
    ~MixerAudioBackend() override {
        mix.SetPostMix(nullptr, nullptr);
        mix.HaltChannel(-1);
        for (auto& [key, entry] : chunks) mix.FreeChunk(entry.chunk);
        mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, int pitchStep, bool loop, float gain) override {
        Mix_Chunk* chunk = ChunkFor(clip, pitchStep);
        if (!chunk) return {};
        const int channel = FreeChannel();
        if (channel < 0) return {};
        // Volume and fade first: the device thread may mix the first block before this call returns.
        // The channel is idle, so the device thread does not touch its fade meanwhile.
        mix.Volume(channel, MixerVolume(gain));
        const auto index = static_cast<std::size_t>(channel);
        if (loop) {
            fades[index].Restart();
            mix.RegisterEffect(channel, &FadeChannel, nullptr, &fades[index]);
        }
        if (mix.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            mix.UnregisterAllEffects(channel);
            return {};
        }
        return {channel, ++generations[static_cast<std::size_t>(channel)]};
    }

    void SetGain(VoiceHandle voice, float gain) override {
        if (Owns(voice)) mix.Volume(voice.channel, MixerVolume(gain));
    }
    void Pause(VoiceHandle voice) override {
        if (Owns(voice)) mix.Pause(voice.channel);
    }
    void Resume(VoiceHandle voice) override {
        if (Owns(voice)) mix.Resume(voice.channel);
    }
    void Stop(VoiceHandle voice) override {
        if (Owns(voice)) mix.HaltChannel(voice.channel);
    }
    bool IsSilent() const override { return false; }

private:
    // Both run on the device thread; SDL_mixer removes a channel's effect when the channel stops.
    static void SDLCALL LimitOutput(void* limiter, Uint8* stream, int bytes) {
        static_cast<SoftLimiter*>(limiter)->Process(
            {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }
    static void SDLCALL FadeChannel(int, void* stream, int bytes, void* fade) {
        static_cast<StartFade*>(fade)->Apply(
            {static_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }

    // A voice's channel may since have been taken by a later voice; only the latest owns it.
    bool Owns(VoiceHandle voice) const {
        return voice.IsValid() && voice.channel < kChannels &&
               generations[static_cast<std::size_t>(voice.channel)] == voice.generation;
    }

    int FreeChannel() const {
        for (int channel = 0; channel < kChannels; ++channel)
            if (!mix.Playing(channel)) return channel;
        return -1;
    }

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchStep) {
        const std::uint64_t key = (clip->id() << 16) | static_cast<std::uint64_t>(pitchStep);
        if (auto found = chunks.find(key); found != chunks.end()) return found->second.chunk;
        DeviceChunk entry;
        const std::span<const std::int16_t> samples = DeviceSamples(*clip, pitchStep, entry.converted);
        if (entry.converted.empty()) entry.clip = clip;
        if (samples.empty()) return nullptr;
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
        const auto size = static_cast<Uint32>(samples.size_bytes());
        entry.chunk = mix.QuickLoad_RAW(bytes, size);
        if (!entry.chunk) return nullptr;
        return chunks.emplace(key, std::move(entry)).first->second.chunk;
    }

    const MixerLibrary& mix;
    std::unordered_map<std::uint64_t, DeviceChunk> chunks;
    std::array<std::uint32_t, kChannels> generations{};
    std::array<StartFade, kChannels> fades{};
    SoftLimiter limiter;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerAudioBackend(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Load(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so clips can be handed over as they are.
    if (mix->OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kChannels);
    return std::make_unique<MixerAudioBackend>(*mix);
}

}  // namespace quillet
