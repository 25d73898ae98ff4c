// What the game adds to the device's mixing, per block of 1024 frames at 44.1 kHz stereo (43 blocks
// a second): the soft limiter on the output and the start fade on the music's channel, against the
// same mix without them, summed by SDL's own mixing function as SDL_mixer sums its channels. The
// mix is a busy moment of play: a music track and five effects at once.
//
// Share of one core = time per block x 43.07 blocks a second.
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/synth/audio_group.h"
#include "platform/audio/pcm_convert.h"
#include "platform/audio/soft_limiter.h"
#include "platform/audio/start_fade.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace quillet {
namespace {

constexpr std::size_t kBlockFrames = 1024;
constexpr std::size_t kBlockSamples = kBlockFrames * 2;

struct Voice {
    std::vector<std::int16_t> samples;  // in the device's format
    std::size_t position = 0;
    int volume = 0;
    bool music = false;
};

std::vector<Voice> BusyVoices() {
    std::vector<Voice> voices;
    auto add = [&](const char* name, float gain, bool music) {
        const auto clip = AudioClips::Load(std::string("Sounds/") + name);
        std::vector<std::int16_t> converted;
        const auto samples = DeviceSamples(*clip, 100, converted);
        voices.push_back({std::vector<std::int16_t>(samples.begin(), samples.end()), 0, MixerVolume(gain), music});
    };
    add("sound_play_bgm0", GroupHeadroom(AudioGroup::Music), true);
    for (const char* effect : {"sound_puzzle_merging", "sound_puzzle_merging", "sound_puzzle_merging",
                               "sound_puzzle_landing", "sound_result_sfx_levelup"})
        add(effect, GroupHeadroom(AudioGroup::Sfx), false);
    return voices;
}

// One block as the device makes it: silence, then each channel added at its volume. With the
// game's stages, the music channel passes its start fade (SDL_mixer hands a channel with an effect
// a copy of its samples) and the sum passes the limiter.
void MixBlock(std::vector<Voice>& voices, std::vector<std::int16_t>& out, std::vector<std::int16_t>& scratch,
              bool gameStages, StartFade& fade, SoftLimiter& limiter) {
    std::memset(out.data(), 0, out.size() * sizeof(std::int16_t));
    for (Voice& voice : voices) {
        if (voice.position + kBlockSamples > voice.samples.size()) voice.position = 0;
        const std::int16_t* in = voice.samples.data() + voice.position;
        if (gameStages && voice.music) {
            std::memcpy(scratch.data(), in, kBlockSamples * sizeof(std::int16_t));
            fade.Apply(scratch);
            in = scratch.data();
        }
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(in), AUDIO_S16SYS,
                           kBlockSamples * sizeof(std::int16_t), voice.volume);
        voice.position += kBlockSamples;
    }
    if (gameStages) limiter.Process(out);
}

void BM_DeviceMix(benchmark::State& state) {
    const bool gameStages = state.range(0) != 0;
    std::vector<Voice> voices = BusyVoices();
    std::vector<std::int16_t> out(kBlockSamples), scratch(kBlockSamples);
    StartFade fade;
    fade.Restart();
    SoftLimiter limiter;
    for (auto _ : state) {
        MixBlock(voices, out, scratch, gameStages, fade, limiter);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(gameStages ? "with limiter and start fade" : "plain SDL mix (baseline)");
}
BENCHMARK(BM_DeviceMix)->Arg(0)->Arg(1);

void BM_LimiterAlone(benchmark::State& state) {
    std::vector<Voice> voices = BusyVoices();
    std::vector<std::int16_t> out(kBlockSamples), scratch(kBlockSamples), block(kBlockSamples);
    StartFade fade;
    SoftLimiter limiter;
    MixBlock(voices, out, scratch, false, fade, limiter);
    for (auto _ : state) {
        block = out;
        limiter.Process(block);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_LimiterAlone);

}  // namespace
}  // namespace quillet
