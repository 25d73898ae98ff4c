/*
 * Plays sounds through the game's audio system with an in-memory mix as its backend and returns
 * the samples with the mix's measurements. Both renderers start the system, set up sources and
 * hand timed cues to one shared loop, then shut the system down. The loop installs the backend
 * before any cue plays, and each frame runs in a fixed order: due cues, render, update.
 */
#include "tools/offline_audio/offline_render.h"

#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <functional>
#include <random>

namespace quillet {
namespace {

constexpr int kFrameRate = 60;
// 735 stereo frames, with no remainder, so sound and frame time never drift apart.
constexpr std::size_t kFramesPerUpdate = 44100 / kFrameRate;

std::shared_ptr<const AudioClip> Load(const std::string& name) {
    return AudioClips::Load(std::string(AudioClips::kFolder) + name);
}

struct Cue {
    float time;
    std::function<void()> play;
};

// Runs the game's audio frame by frame, as the frame loop does, with the cues at their times.
RenderedMix Run(std::vector<Cue> cues, float seconds, bool limiter) {
    auto mix = std::make_shared<OfflineMix>();
    mix->limiterOn = limiter;
    RenderedMix rendered;
    // The loop below only moves forward through the cues, so an early cue behind a later one would
    // start late.
    std::sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
    // Rounds to the nearest whole update: 2.5 s gives 150 updates, or 110250 stereo frames.
    const auto updates = static_cast<std::size_t>(seconds * kFrameRate + 0.5f);
    rendered.samples.reserve(updates * kFramesPerUpdate * 2);
    AudioSystem::UseBackend(OfflineMix::Backend(mix));
    std::size_t next = 0;
    for (std::size_t frame = 0; frame < updates; ++frame) {
        const float now = static_cast<float>(frame) / kFrameRate;
        // A cue waits for the first frame at or past its time: one at 0.51 s plays on frame 31,
        // about 0.517 s.
        for (; next < cues.size() && cues[next].time <= now; ++next) cues[next].play();
        rendered.mostVoices = std::max(rendered.mostVoices, mix->PlayingVoices());
        mix->Render(kFramesPerUpdate, rendered.samples);
        AudioSystem::Update(1.0f / kFrameRate);
    }
    rendered.overloadedSamples = mix->overloadedSamples;
    rendered.sumPeak = mix->sumPeak;
    return rendered;
}

}  // namespace

RenderedMix RenderSound(const std::string& name, float seconds, bool limiter) {
    const auto clip = Load(name);
    // An empty result is how the caller learns that the clip did not load.
    if (!clip) return {};
    AudioSystem::Init(/*headless=*/true);
    // The channel count decides the kind: a stereo clip plays as looping music, any other as a
    // single effect.
    const bool music = clip->channels() == 2;
    AudioSource source(music ? AudioGroup::Music : AudioGroup::Sfx);
    source.clip = clip;
    source.loop = music;
    RenderedMix rendered = Run({{0.0f, [&] { source.Play(); }}}, seconds > 0 ? seconds : clip->length(), limiter);
    AudioSystem::Shutdown();
    return rendered;
}

RenderedMix RenderBusyPlayMix(const BusyMixDef& def) {
    AudioSystem::Init(/*headless=*/true);
    AudioSource music(AudioGroup::Music), merges(AudioGroup::Sfx), landings(AudioGroup::Sfx), rewards(AudioGroup::Sfx);
    music.clip = Load(def.track);
    music.loop = true;
    const auto merging = Load("sound_puzzle_merging");
    const auto landing = Load("sound_puzzle_landing");
    const auto levelUp = Load("sound_result_sfx_levelup");
    // The games play merges and landings a little off pitch each time, as here.
    std::mt19937 random(def.seed);
    std::uniform_real_distribution<float> mergePitch(0.9f, 1.1f), landingPitch(0.95f, 1.05f);

    std::vector<Cue> cues{{0.0f, [&] { music.Play(); }}};
    // The pitch is drawn here, when the cue is built, so the order of these calls, not the cue
    // times, decides which random value each sound gets for a seed.
    auto land = [&](float at) {
        cues.push_back({at, [&, pitch = landingPitch(random)] {
                            landings.pitch = pitch;
                            landings.PlayOneShot(landing);
                        }});
    };
    land(0.3f);
    for (int i = 0; i < 8; ++i)
        cues.push_back({0.45f + 0.06f * static_cast<float>(i), [&, pitch = mergePitch(random)] {
                            merges.pitch = pitch;
                            merges.PlayOneShot(merging);
                        }});
    land(0.45f);
    land(0.75f);
    land(1.05f);
    cues.push_back({0.8f, [&] { rewards.PlayOneShot(levelUp); }});
    RenderedMix rendered = Run(std::move(cues), def.seconds, def.limiter);
    AudioSystem::Shutdown();
    return rendered;
}

}  // namespace quillet
