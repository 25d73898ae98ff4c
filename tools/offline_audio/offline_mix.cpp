/*
 * Mixes voices into memory the way the sound device would. OfflineBackend passes the audio calls
 * on to a shared OfflineMix, where Start() takes a free channel and returns its index with a
 * generation number. Later calls must present that pair to reach the voice. Render() draws samples
 * from the channels that are playing, and keeps a wider sum beside the output to tell how far the
 * mix went over full scale.
 */
#include "tools/offline_audio/offline_mix.h"

#include "platform/audio/pcm_convert.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace quillet {

class OfflineBackend final : public AudioBackend {
public:
    explicit OfflineBackend(std::shared_ptr<OfflineMix> mix) : mix(std::move(mix)) {}

    VoiceHandle Start(const std::shared_ptr<const AudioClip>& clip, int pitchStep, bool loop, float gain) override {
        return mix->Start(clip, pitchStep, loop, gain);
    }
    void SetGain(VoiceHandle voice, float gain) override {
        if (auto* channel = mix->Owned(voice)) channel->volume = MixerVolume(gain);
    }
    void Pause(VoiceHandle voice) override {
        if (auto* channel = mix->Owned(voice)) channel->paused = true;
    }
    void Resume(VoiceHandle voice) override {
        if (auto* channel = mix->Owned(voice)) channel->paused = false;
    }
    void Stop(VoiceHandle voice) override {
        // Dropping the chunk frees the channel, while its generation stays for the next Start() to
        // count on from.
        if (auto* channel = mix->Owned(voice)) channel->chunk = nullptr;
    }
    bool IsSilent() const override { return false; }

private:
    std::shared_ptr<OfflineMix> mix;
};

std::unique_ptr<AudioBackend> OfflineMix::Backend(std::shared_ptr<OfflineMix> mix) {
    return std::make_unique<OfflineBackend>(std::move(mix));
}

const OfflineMix::Chunk* OfflineMix::ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchStep) {
    // The pitch step fills the low 16 bits, so it must lie between 0 and 65535: clip 3 at step 2
    // gives 196610.
    const std::uint64_t key = (clip->id() << 16) | static_cast<std::uint64_t>(pitchStep);
    if (auto found = chunks.find(key); found != chunks.end()) return found->second.get();
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    chunk->samples = DeviceSamples(*clip, pitchStep, chunk->converted);
    // An empty chunk must never reach a channel: a looping one would keep Render() going round
    // without progress.
    if (chunk->samples.empty()) return nullptr;
    // Channels keep this raw pointer. The chunk has its own allocation, so it stays put when the
    // map grows.
    return chunks.emplace(key, std::move(chunk)).first->second.get();
}

VoiceHandle OfflineMix::Start(const std::shared_ptr<const AudioClip>& clip, int pitchStep, bool loop, float gain) {
    const Chunk* chunk = ChunkFor(clip, pitchStep);
    if (!chunk) return {};
    for (int index = 0; index < kChannels; ++index) {
        Channel& channel = channels[static_cast<std::size_t>(index)];
        if (channel.chunk) continue;
        // Each new voice raises the number, so a handle from generation 4 no longer matches once
        // the channel plays generation 5.
        const std::uint32_t generation = channel.generation + 1;
        channel = Channel{chunk, 0, MixerVolume(gain), loop, false, generation, {}};
        if (loop) channel.fade.Restart();
        return {index, generation};
    }
    // With every channel taken, the new sound is dropped and no running voice is cut off.
    return {};
}

OfflineMix::Channel* OfflineMix::Owned(VoiceHandle voice) {
    if (!voice.IsValid() || voice.channel >= kChannels) return nullptr;
    Channel& channel = channels[static_cast<std::size_t>(voice.channel)];
    return channel.chunk && channel.generation == voice.generation ? &channel : nullptr;
}

std::size_t OfflineMix::PlayingVoices() const {
    return static_cast<std::size_t>(std::count_if(channels.begin(), channels.end(),
                                                  [](const Channel& c) { return c.chunk && !c.paused; }));
}

void OfflineMix::Render(std::size_t frames, std::vector<std::int16_t>& out) {
    const std::size_t count = frames * 2;
    const std::size_t at = out.size();
    out.resize(at + count, 0);
    std::int16_t* block = out.data() + at;
    sum.assign(count, 0);
    for (Channel& channel : channels) {
        if (!channel.chunk || channel.paused) continue;
        const std::span<const std::int16_t> samples = channel.chunk->samples;
        std::size_t done = 0;
        while (done < count && channel.chunk) {
            // A run ends with the block or the clip, whichever comes first. A looping clip of 1000
            // samples at position 900 fills a block of 256 with 100 samples and then 156 from its
            // start.
            const std::size_t run = std::min(count - done, samples.size() - channel.position);
            voiceBlock.assign(samples.begin() + static_cast<std::ptrdiff_t>(channel.position),
                              samples.begin() + static_cast<std::ptrdiff_t>(channel.position + run));
            // The fade changes a copy, because other voices may be playing the same chunk.
            channel.fade.Apply(voiceBlock);
            // The device's own summing: each sample times volume/128, added and held at full scale.
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(block + done), reinterpret_cast<const Uint8*>(voiceBlock.data()),
                               AUDIO_S16SYS, static_cast<Uint32>(run * sizeof(std::int16_t)), channel.volume);
            // The 32-bit sum is not held at full scale: two full-volume voices at 30000 give 60000
            // here and 32767 in the block.
            for (std::size_t i = 0; i < run; ++i) sum[done + i] += voiceBlock[i] * channel.volume / kMixerMaxVolume;
            done += run;
            channel.position += run;
            if (channel.position == samples.size()) {
                channel.position = 0;
                if (!channel.loop) channel.chunk = nullptr;
            }
        }
    }
    for (std::int32_t s : sum) {
        sumPeak = std::max(sumPeak, std::abs(s));
        if (s > 32767 || s < -32768) ++overloadedSamples;
    }
    // Works on the newly appended samples only, after the peak and overload figures were taken.
    if (limiterOn) limiter.Process({block, count});
}

}  // namespace quillet
