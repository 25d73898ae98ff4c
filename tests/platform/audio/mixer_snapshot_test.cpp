/*
 * Checks how switching between named snapshots moves the gains of the audio groups. TransitionTo
 * names the target at once, while a timed change of gain is carried out by later calls of
 * AudioSystem::Update, which Step makes. The snapshot and gains are static state in AudioSystem,
 * so the fixture sets them up anew for each test, without a device.
 */
#include "platform/audio/mixer_snapshot.h"

#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

class MixerSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init();
        Log::ClearRecent();
        AudioSystem::Init(true);
    }
    void TearDown() override { AudioSystem::Shutdown(); }

    static void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) AudioSystem::Update(dt);
    }
    static float Sfx() { return AudioSystem::GroupGain(AudioGroup::Sfx); }
    static float Music() { return AudioSystem::GroupGain(AudioGroup::Music); }
};

TEST_F(MixerSnapshotTest, StartsWithEveryGroupOn) {
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOn);
    EXPECT_EQ(Sfx(), 1.0f);
    EXPECT_EQ(Music(), 1.0f);
}

TEST_F(MixerSnapshotTest, ATimedTransitionIsHalfwayAtHalfTimeAndArrivesAtTheEnd) {
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOff, 1.0f));
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOff);
    EXPECT_EQ(Sfx(), 1.0f);  // nothing moves before the next frame
    Step(5);
    EXPECT_NEAR(Sfx(), 0.5f, 0.05f);
    EXPECT_EQ(Music(), 1.0f);  // the effects switch leaves the music alone
    // Ten frames of 0.1 s complete the second. The comparison is exact, so the gain must land on 0
    // and, in the frames after, stay there.
    Step(5);
    EXPECT_EQ(Sfx(), 0.0f);
    Step(3);
    EXPECT_EQ(Sfx(), 0.0f);
}

TEST_F(MixerSnapshotTest, ATransitionOfZeroSecondsAppliesAtOnce) {
    // No Step follows: with zero seconds the gain must be in place before any Update.
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOff, 0.0f));
    EXPECT_EQ(Sfx(), 0.0f);
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOn, 0.0f));
    EXPECT_EQ(Sfx(), 1.0f);
}

TEST_F(MixerSnapshotTest, ATransitionStartsFromWhereTheLastOneWasInterrupted) {
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOff, 1.0f));
    Step(5);
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOn, 1.0f));
    // Halfway from the interrupted 0.5 up to 1 is 0.75; a fade that started again from 0 would
    // read 0.5 here.
    Step(5);
    EXPECT_NEAR(Sfx(), 0.75f, 0.05f);
    Step(5);
    EXPECT_EQ(Sfx(), 1.0f);
}

TEST_F(MixerSnapshotTest, AnUnknownSnapshotIsReportedAndChangesNothing) {
    // Starts from the snapshot that is not the default, so a fall back to the default would show.
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOff, 0.0f));
    EXPECT_FALSE(AudioSystem::TransitionTo("Underwater", 0.0f));
    EXPECT_TRUE(Log::Contains("Underwater", spdlog::level::warn));
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOff);
    EXPECT_EQ(Sfx(), 0.0f);
}

TEST_F(MixerSnapshotTest, InitReturnsToTheDefaultSnapshot) {
    ASSERT_TRUE(AudioSystem::TransitionTo(kSnapshotSfxOff, 0.0f));
    // Called without a Shutdown in between, so Init itself has to reset the snapshot and the
    // gains.
    AudioSystem::Init(true);
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOn);
    EXPECT_EQ(Sfx(), 1.0f);
}

}  // namespace
}  // namespace quillet
