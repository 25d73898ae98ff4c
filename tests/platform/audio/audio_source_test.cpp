/*
 * Checks how a source keeps its time and its playing and paused states as AudioSystem::Update
 * moves time on. A test sets up an AudioSource, advances it in fixed steps with Step, then reads
 * time(), isPlaying() and isPaused(). The parameterised tests share a fixture that opens and
 * closes the static AudioSystem around each test, once silent and once on a dummy device. The two
 * plain tests at the end open and close it themselves, as they cover a failed open and a late one.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer_library.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace quillet {
namespace {

// A one-second (or other length) tone, mono.
std::shared_ptr<const AudioClip> Tone(float seconds, std::string name = "tone") {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * AudioClip::kFrequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.06));
    return std::make_shared<const AudioClip>(std::move(name), 1, std::move(samples));
}

// The half step in the condition absorbs rounding in the running sum: Step(0.4f) makes eight
// updates of 0.05 s, and no ninth slips in if the sum comes out a hair under 0.4.
void Step(float seconds, float dt = 0.05f) {
    for (float done = 0; done + dt / 2 < seconds; done += dt) AudioSystem::Update(dt);
}

enum class Backend { Headless, Device };

// The same behaviour is asked of the silent backend and of a real (dummy-driver) device.
class AudioSourceTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        Log::Init();
        // SDL looks at this variable when audio is opened, so it has to be set before Init. The
        // dummy driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioSystem::Init(GetParam() == Backend::Headless);
        // If the dummy device did not open, the Device run would silently test the headless
        // backend a second time, so the test stops here instead.
        ASSERT_EQ(AudioSystem::IsSilent(), GetParam() == Backend::Headless);
    }
    void TearDown() override { AudioSystem::Shutdown(); }
};

TEST_P(AudioSourceTest, PlayKeepsTimeAtItsPitchUntilTheClipEnds) {
    AudioSource source;
    source.clip = Tone(1.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Step(0.4f);
    EXPECT_NEAR(source.time(), 0.4f, 1e-3f);
    // 0.4 s and 0.7 s make 1.1 s, past the end of the 1 s clip: the source stops by itself and its
    // time goes back to exactly 0.
    Step(0.7f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);

    source.pitch = 2.0f;
    source.Play();
    // Clip time runs at pitch times real time: 0.3 s of updates give 0.6 s, and the next 0.25 s
    // would lead to 1.1 s, past the end.
    Step(0.3f);
    EXPECT_NEAR(source.time(), 0.6f, 1e-3f);
    Step(0.25f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndUnPauseOrPlayGoesOn) {
    AudioSource source(AudioGroup::Music);
    source.clip = Tone(1.0f);
    source.loop = true;
    source.Play();
    Step(0.3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Time spent paused must not count, so the clock still reads 0.3 s after this and 0.5 s once
    // 0.2 s more have been played.
    Step(0.5f);
    EXPECT_NEAR(source.time(), 0.3f, 1e-3f);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    Step(0.2f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);

    source.Pause();
    source.Play();  // resumes, as UnPause would
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    EXPECT_EQ(source.time(), 0.0f);
    source.UnPause();  // nothing to resume after a stop
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, ALoopWrapsAndPlayRestartsIt) {
    AudioSource source;
    source.clip = Tone(0.5f);
    source.loop = true;
    source.Play();
    // 1.2 s in a 0.5 s loop is two whole passes and 0.2 s of the third.
    Step(1.2f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    // Play on a source that is already playing starts again from 0, whereas on a paused one it
    // keeps the place.
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapAndEndByThemselves) {
    AudioSource source;
    const auto shortClip = Tone(0.2f);
    // Three more starts than kMaxOneShots, 10 ms apart, so the source is asked for more than its
    // limit while the first 0.2 s clips may still be running.
    for (std::size_t i = 0; i < AudioSource::kMaxOneShots + 3; ++i) {
        source.PlayOneShot(shortClip, 0.5f);
        Step(0.01f, 0.01f);
    }
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);  // time belongs to the clip, not the one-shots
    // Longer than the 0.2 s clip, so even the one-shot started last has run out.
    Step(0.25f);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsPauseAndStopWithTheSource) {
    AudioSource source;
    source.PlayOneShot(Tone(0.5f));
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Twice the length of the one-shot: it can still be playing after UnPause only if its clock
    // stood still during the pause.
    Step(1.0f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, PlayWithoutAClipStopsAndPlaysNothing) {
    AudioSource source;
    source.clip = Tone(1.0f);
    source.Play();
    // Changing the clip alone is not what is tested; the next Play must end the sound already
    // running, as there is nothing to put in its place.
    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.clip = std::make_shared<const AudioClip>("empty", 1, std::vector<std::int16_t>{});
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, SourcesMayDieWhilePlayingAndOutliveTheDevice) {
    auto clip = Tone(1.0f);
    {
        // Destroyed at the end of this block with both its clip and a one-shot under way, so its
        // voices have to be let go while still in use.
        AudioSource dying;
        dying.clip = clip;
        dying.volume = 0.3f;
        dying.Play();
        dying.PlayOneShot(clip);
        Step(0.1f);
    }
    AudioSource survivor;
    survivor.clip = clip;
    survivor.loop = true;
    survivor.Play();
    // The fixture's TearDown calls Shutdown again, so a second call has to be harmless, and
    // survivor is destroyed only after this one.
    AudioSystem::Shutdown();
    EXPECT_FALSE(survivor.isPlaying());  // closing the device stops every source
    survivor.Play();                      // and they go on silently
    Step(0.2f);
    EXPECT_NEAR(survivor.time(), 0.2f, 1e-3f);
}

TEST_P(AudioSourceTest, VolumeMuteAndGroupGainChangesReachPlayingVoices) {
    // The device's gain is not observable here; this drives every gain path under the sanitizers.
    AudioSource music(AudioGroup::Music), effects;
    music.clip = effects.clip = Tone(1.0f);
    music.Play();
    effects.Play();
    effects.volume = 0.2f;
    music.mute = true;
    // The fade lasts 0.2 s and the 0.3 s of updates below outlast it, so gains change both during
    // the fade and at its end while the 1 s clips are still running.
    ASSERT_TRUE(AudioSystem::TransitionTo("SfxOff", 0.2f));
    Step(0.3f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());  // silenced by the mixer, still keeping time
    EXPECT_NEAR(effects.time(), 0.3f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioSourceTest, ::testing::Values(Backend::Headless, Backend::Device),
                         [](const auto& info) { return info.param == Backend::Headless ? "Headless" : "Device"; });

TEST(AudioSystem, AFailedDeviceOpenWarnsOnceAndRunsSilentWithWorkingClocks) {
    Log::Init();
    Log::ClearRecent();
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer that getenv returned; after that,
    // previous is only compared with null.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    AudioSystem::Init(false);
    // The environment belongs to the whole process, so the earlier value is put back for the tests
    // that run after this one.
    if (previous) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    EXPECT_TRUE(AudioSystem::IsSilent());
    EXPECT_EQ(Log::WarningCount(), 1u);
    EXPECT_TRUE(Log::Contains("No audio device", spdlog::level::warn));

    AudioSource source;
    source.clip = Tone(1.0f);
    source.Play();
    source.PlayOneShot(source.clip);
    Step(0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    EXPECT_EQ(Log::WarningCount(), 1u);  // playing on the silent backend reports nothing more
    AudioSystem::Shutdown();
}

// A game starts silent and opens the device after its first frame: the music already looping must
// be heard from then on, the sources keep their clocks, and a one-shot that started silent stays so.
TEST(AudioSystem, OpeningTheDeviceLateCarriesTheLoopingVoicesOver) {
    Log::Init();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::Init(/*headless=*/true);
    AudioSource music;
    music.clip = Tone(1.0f, "loop");
    music.loop = true;
    music.Play();
    AudioSource effect;
    effect.PlayOneShot(Tone(1.0f, "effect"));
    // Both clips last 1 s, so at 0.2 s both sources are still playing when the device opens.
    Step(0.2f);

    AudioSystem::OpenDevice();
    ASSERT_FALSE(AudioSystem::IsSilent());
    std::string error;
    const MixerLibrary* mix = MixerLibrary::Load(error);
    ASSERT_NE(mix, nullptr) << error;
    // With -1 the count covers all channels. It is 1 although both sources report playing below,
    // as the effect goes on by its clock alone.
    EXPECT_EQ(mix->Playing(-1), 1) << "only the loop plays on the device";
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(music.time(), 0.2f, 1e-3f) << "the source keeps its own clock";

    AudioSystem::OpenDevice();  // already open: nothing restarts
    EXPECT_EQ(mix->Playing(-1), 1);
    // The count falling to 0 shows that the one voice on the device was the music's.
    music.Stop();
    EXPECT_EQ(mix->Playing(-1), 0);
    AudioSystem::Shutdown();
}

}  // namespace
}  // namespace quillet
