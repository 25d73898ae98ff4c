// The game's mix rendered offline through its own path (clips, sources, group gains, voice rules,
// the device's summing and the limiter).
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/soft_limiter.h"
#include "platform/audio/synth/clip_level.h"
#include "platform/audio/synth/song.h"
#include "platform/engine/log.h"
#include "tools/offline_audio/mix_figures.h"
#include "tools/offline_audio/offline_render.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillet {
namespace {

constexpr double kMinusOneDbfs = -1.0;

TEST(GameMix, ABusyStretchOfPlayNeverReachesFullScale) {
    Log::Init();
    for (const char* track : {"sound_play_bgm0", "sound_play_bgm6"}) {
        SCOPED_TRACE(track);
        const RenderedMix mix = RenderBusyPlayMix({.track = track});
        const MixFigures figures = MeasureMix(mix.samples);
        EXPECT_EQ(figures.fullScaleSamples, 0u);
        EXPECT_LT(figures.peakDbfs, kMinusOneDbfs);
        // The headroom, not the limiter, carries it: the sum itself stays under full scale.
        EXPECT_EQ(mix.overloadedSamples, 0u);
        // The music is still there under the effects, and the whole is not loud.
        EXPECT_GT(figures.integratedLufs, synth::kMusicLoudness - 3.0);
        EXPECT_LT(figures.integratedLufs, synth::kMusicLoudness + 8.0);
    }
}

// A clip at full scale played many times over: only the limiter stands between it and clipping.
TEST(GameMix, TheLimiterHoldsAnOverloadedSumUnderTheCeiling) {
    std::vector<std::int16_t> square;
    for (int i = 0; i < 44100; ++i) square.push_back(static_cast<std::int16_t>(i / 40 % 2 ? -32000 : 32000));
    const auto loud = std::make_shared<const AudioClip>("loud", 1, std::move(square));
    auto run = [&](bool limiter) {
        auto mix = std::make_shared<OfflineMix>();
        mix->limiterOn = limiter;
        AudioSystem::Init(true);
        AudioSystem::UseBackend(OfflineMix::Backend(mix));
        std::vector<AudioSource> sources(4);
        for (AudioSource& source : sources) source.PlayOneShot(loud);
        std::vector<std::int16_t> out;
        mix->Render(22050, out);
        AudioSystem::Shutdown();
        return MeasureMix(out);
    };
    EXPECT_GT(run(false).fullScaleSamples, 1000u);
    const MixFigures limited = run(true);
    EXPECT_EQ(limited.fullScaleSamples, 0u);
    EXPECT_LT(limited.peakDbfs, kMinusOneDbfs);
}

TEST(GameMix, RepeatsOfOneEffectAreMergedOrCappedAndDucked) {
    const auto clip = AudioClips::Load("Sounds/sound_puzzle_merging");
    ASSERT_NE(clip, nullptr);
    struct Case {
        float apart;
        int copies;
        std::size_t voices;
    };
    // Within 40 ms of the last copy: heard as one (so 10 ms apart, one voice every 40 ms); 60 ms
    // apart (a merge chain): at most three copies at once.
    for (const Case c : {Case{0.01f, 4, 1}, Case{0.01f, 8, 2}, Case{0.06f, 8, AudioSource::kMaxCopies}}) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies " << c.apart << " s apart");
        auto mix = std::make_shared<OfflineMix>();
        AudioSystem::Init(true);
        AudioSystem::UseBackend(OfflineMix::Backend(mix));
        AudioSource source;
        std::vector<std::int16_t> out;
        std::size_t most = 0;
        for (int i = 0; i < c.copies; ++i) {
            source.PlayOneShot(clip);
            most = std::max(most, mix->PlayingVoices());
            mix->Render(static_cast<std::size_t>(c.apart * 44100), out);
            AudioSystem::Update(c.apart);
        }
        EXPECT_EQ(most, c.voices);
        AudioSystem::Shutdown();
    }
}

TEST(GameMix, ALoopFadesInAtItsStartOnlyAndGroupsSitBelowFullGain) {
    // A loop that starts at a high level (as a seamless loop's wrapped tail does).
    const auto clip = std::make_shared<const AudioClip>("held", 2, std::vector<std::int16_t>(2 * 4410, 20000));
    auto mix = std::make_shared<OfflineMix>();
    AudioSystem::Init(true);
    AudioSystem::UseBackend(OfflineMix::Backend(mix));
    AudioSource music(AudioGroup::Music);
    music.clip = clip;
    music.loop = true;
    music.Play();
    std::vector<std::int16_t> out;
    mix->Render(3 * 4410, out);
    AudioSystem::Shutdown();
    const int level = static_cast<int>(20000 * MixerVolume(GroupHeadroom(AudioGroup::Music)) / kMixerMaxVolume);
    EXPECT_LT(GroupHeadroom(AudioGroup::Music), 1.0f);
    EXPECT_LT(GroupHeadroom(AudioGroup::Sfx), 1.0f);
    EXPECT_EQ(out[0], 0);                                      // no step from silence
    EXPECT_LT(out[2 * 100], level / 2);                        // still rising 2 ms in
    EXPECT_EQ(out[2 * 1000], level);                           // at its level by 23 ms
    EXPECT_EQ(out[2 * 4410], level);                           // the loop's second pass is not faded
}

// Each track, alone through the mix at the slider's full volume, at its loudness target.
class TrackLoudness : public ::testing::TestWithParam<std::string> {};

TEST_P(TrackLoudness, IsWithinOneLuOfTheTargetWithoutAnOffset) {
    Log::Init();
    const RenderedMix mix = RenderSound(GetParam());
    const MixFigures figures = MeasureMix(mix.samples);
    EXPECT_NEAR(figures.integratedLufs, synth::kMusicLoudness, 1.0);
    // Music alone never reaches the limiter, which only holds the sum of music and effects.
    EXPECT_LT(figures.peakDbfs, 20.0 * std::log10(SoftLimiter::kKnee));
    const auto clip = AudioClips::Load("Sounds/" + GetParam());
    for (std::size_t channel = 0; channel < 2; ++channel) {
        double sum = 0;
        for (std::size_t i = channel; i < clip->samples().size(); i += 2) sum += clip->samples()[i];
        EXPECT_LT(std::abs(sum / static_cast<double>(clip->frames()) / 32768.0), 1e-4) << "channel " << channel;
    }
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

std::vector<std::string> TrackNames() {
    std::vector<std::string> names;
    for (const synth::Song& song : synth::Songs()) names.emplace_back(song.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, TrackLoudness, ::testing::ValuesIn(TrackNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace quillet
