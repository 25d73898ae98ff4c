#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer_library.h"
#include "platform/audio/pcm_convert.h"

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
    explicit MixerAudioBackend(const MixerLibrary& mix) : mix(mix) {}
    ~MixerAudioBackend() override {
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
        // Volume first: the device thread may mix the first block before this call returns.
        mix.Volume(channel, ToMixerVolume(gain));
        if (mix.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
        return {channel, ++generations[static_cast<std::size_t>(channel)]};
    }

    void SetGain(VoiceHandle voice, float gain) override {
        if (Owns(voice)) mix.Volume(voice.channel, ToMixerVolume(gain));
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
    static int ToMixerVolume(float gain) {
        return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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
        Uint8* bytes;
        std::size_t size;
        if (clip->channels() == 2 && pitchStep == 100) {
            entry.clip = clip;
            bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples().data()));
            size = clip->samples().size() * sizeof(std::int16_t);
        } else {
            entry.converted = ToStereoAtRate(*clip, PitchOfStep(pitchStep));
            bytes = reinterpret_cast<Uint8*>(entry.converted.data());
            size = entry.converted.size() * sizeof(std::int16_t);
        }
        size -= size % (2 * sizeof(std::int16_t));  // whole stereo frames only
        if (size == 0) return nullptr;
        entry.chunk = mix.QuickLoad_RAW(bytes, static_cast<Uint32>(size));
        if (!entry.chunk) return nullptr;
        return chunks.emplace(key, std::move(entry)).first->second.chunk;
    }

    const MixerLibrary& mix;
    std::unordered_map<std::uint64_t, DeviceChunk> chunks;
    std::array<std::uint32_t, kChannels> generations{};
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
