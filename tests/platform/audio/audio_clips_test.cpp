#include "platform/audio/audio_clips.h"
#include "platform/audio/synth/effect_synth.h"
#include "platform/audio/synth/song_synth.h"

#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace quillet {
namespace {

// Every effect the screens, games and services play by name.
const char* const kEffectNames[] = {
    "sound_common_btn_in", "sound_common_btn_close", "sound_common_btn_sub", "sound_common_sfx_error",
    "sound_common_sfx_coin", "sound_common_sfx_gem", "sound_common_sfx_get_skinmp3", "sound_common_sfx_swipe",
    "sound_skin_btn_equip", "sound_home_btn_start", "sound_continue_sfx_default", "sound_play_sfx_in",
    "sound_play_common_sfx_ballcollect", "sound_result_sfx_score", "sound_gameover_sfx_newhighscore",
    "sound_result_sfx_levelup", "sound_play_sfx_addball", "sound_play_sfx_ball_comback",
    "sound_play_sfx_ball_comback_last", "sound_play_sfx_block_down", "sound_play_sfx_revival",
    "sound_play_sfx_lucky", "sound_play_sfx_allclearbonus0", "sound_play_sfx_allclearbonus1",
    "sound_play_sfx_allclearbonus2", "sound_rocket_sfx_cool", "sound_rocket_sfx_ready", "sound_rocket_sfx_launch",
    "ball_bounce", "sound_play_sfx_ball", "sound_play_sfx_ball_launch", "sound_play_sfx_block_destroy_big",
    "sound_play_sfx_pause", "sound_play_sfx_resume", "sound_gameover_sfx_default",
    "sound_play_sfx_block1_destory0", "sound_play_sfx_block1_destory1", "sound_play_sfx_block1_destory2",
    "sound_play_sfx_block2_destory0", "sound_play_sfx_block2_destory1", "sound_play_sfx_block2_destory2",
    "sound_play_sfx_block3_destory0", "sound_play_sfx_block3_destory1", "sound_play_sfx_block3_destory2",
    "sound_play_sfx_block4_destory0", "sound_play_sfx_block4_destory1", "sound_play_sfx_block4_destory2",
    "sound_play_sfx_block5_destory0", "sound_play_sfx_block5_destory1", "sound_play_sfx_block5_destory2",
    "sound_gameover_sfx_cameraflash0", "sound_gameover_sfx_cameraflash1", "sound_gameover_sfx_cameraflash2",
    "sound_gameover_sfx_cameraflash3", "sound_gameover_sfx_cameraflash4",
    "sound_puzzle_click", "sound_puzzle_landing", "sound_puzzle_merging", "sound_puzzle_place", "sound_puzzle_clear",
};

const char* const kMusicNames[] = {
    "sound_home_bgm", "sound_play_bgm0", "sound_play_bgm1", "sound_play_bgm2", "sound_play_bgm3",
    "sound_play_bgm4", "sound_play_bgm5", "sound_play_bgm6", "sound_play_bgm7", "sound_play_bgm8",
};

std::shared_ptr<const AudioClip> LoadSound(const std::string& name) { return AudioClips::Load("Sounds/" + name); }

float Rms(const AudioClip& clip) {
    double sum = 0;
    for (std::int16_t s : clip.samples()) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples().size())) / 32768.0);
}

float Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32768.0f;
}

TEST(AudioClips, EveryEffectIsAShortAudibleMonoClip) {
    Log::Init();
    Log::ClearRecent();
    for (const char* name : kEffectNames) {
        SCOPED_TRACE(name);
        const auto clip = LoadSound(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GE(clip->length(), 0.03f);
        EXPECT_LE(clip->length(), 3.0f);
        EXPECT_GT(Rms(*clip), 0.02f);
        EXPECT_GT(Peak(*clip), 0.2f);
        EXPECT_LT(Peak(*clip), 1.0f);  // normalised below full scale, never clipped
    }
    // A recipe with a bad step or an unknown patch would have logged while rendering.
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

// The tracks' sound itself (level, offset) is measured through the mix, one test per track.
TEST(AudioClips, EveryMusicTrackIsALoopOf16To32BarsWithAContrastingSection) {
    for (const char* name : kMusicNames) {
        SCOPED_TRACE(name);
        const synth::Song* song = synth::FindSong(name);
        ASSERT_NE(song, nullptr);
        EXPECT_GE(synth::SongBars(*song), 16);
        EXPECT_LE(synth::SongBars(*song), 32);
        EXPECT_NE(song->form.find('B'), std::string_view::npos);
        EXPECT_FALSE(song->bridgeChords.empty());
        EXPECT_TRUE(std::any_of(song->tracks.begin(), song->tracks.end(), [](const synth::Track& t) {
            return t.role == synth::Role::Melody && !t.bridge.empty();
        }));
    }
}

// Headless runs make no sound; their clips still last as long, so the sources keep the same time.
// In a fresh process: clips made silent stay in the process's clip table.
TEST(AudioClips, ASilentRunMakesClipsOfTheRightLengthWithoutSynthesis) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AudioClips::SetSilentRun(true);
            bool right = true;
            for (std::string_view name : AudioClips::Names()) {
                const auto clip = LoadSound(std::string(name));
                std::size_t frames = 0;
                if (const synth::Song* song = synth::FindSong(name)) frames = synth::SongFrames(*song);
                else frames = synth::RenderEffect(*synth::FindEffectRecipe(name)).size();
                right = right && clip && clip->samples().empty() && clip->frames() == frames;
            }
            std::exit(right ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Tracks differ by their recipes (each has a key of its own, see the music cache tests).
TEST(AudioClips, NoTwoEffectsAreTheSame) {
    std::set<std::vector<std::int16_t>> seen;
    for (const char* name : kEffectNames) {
        const auto clip = LoadSound(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_TRUE(seen.emplace(clip->samples().begin(), clip->samples().end()).second) << name << " repeats another";
    }
}

TEST(AudioClips, AClipIsMadeOnceAndShared) {
    const auto first = LoadSound("sound_common_btn_in");
    const auto second = LoadSound("sound_common_btn_in");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

// A track made on a worker thread ahead of its use is the same track a direct load makes, and it is
// made once: the load takes it over and later loads share it.
TEST(AudioClips, APrefetchedTrackIsTheTrackALoadMakes) {
    const std::string name = "sound_play_bgm4";
    AudioClips::Prefetch("Sounds/" + name);
    AudioClips::Prefetch("Sounds/" + name);  // already being made: nothing more starts
    AudioClips::Prefetch("Sounds/no_such_sound");
    const auto clip = LoadSound(name);
    ASSERT_NE(clip, nullptr);
    const synth::Song* song = synth::FindSong(name);
    ASSERT_NE(song, nullptr);
    const std::vector<std::int16_t> direct = synth::RenderSong(*song);
    EXPECT_TRUE(std::equal(clip->samples().begin(), clip->samples().end(), direct.begin(), direct.end()));
    AudioClips::Prefetch("Sounds/" + name);  // already made
    EXPECT_EQ(LoadSound(name), clip);
    EXPECT_EQ(AudioClips::Load("Sounds/no_such_sound"), nullptr);
}

// Without workers, prefetched music is made a slice a frame: the track asked for last first, none of
// it heard before its last slice, and the samples a direct render makes. A load that cannot wait
// for the slices makes the rest at once.
TEST(AudioClips, MusicMadeInSlicesIsTheTrackALoadMakes) {
    AudioClips::MakeMusicInSlices(true);
    const std::string early = "sound_play_bgm6", late = "sound_play_bgm8";
    AudioClips::Prefetch("Sounds/" + early);
    AudioClips::Prefetch("Sounds/" + late);
    int slices = 0;
    while (AudioClips::IsBeingMade("Sounds/" + late)) {
        AudioClips::MakeMusicSlice(std::chrono::nanoseconds(0));  // one piece a call, however fast the machine
        ++slices;
    }
    EXPECT_GT(slices, 10);
    EXPECT_TRUE(AudioClips::IsBeingMade("Sounds/" + early));
    for (const std::string& name : {late, early}) {
        const auto clip = LoadSound(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<std::int16_t> direct = synth::RenderSong(*synth::FindSong(name));
        EXPECT_TRUE(std::equal(clip->samples().begin(), clip->samples().end(), direct.begin(), direct.end())) << name;
        EXPECT_FALSE(AudioClips::IsBeingMade("Sounds/" + name)) << name;
    }
    AudioClips::MakeMusicInSlices(false);
}

// Quitting while a track is still being made must wait for it cleanly: the worker reads the song
// table, which must outlive the wait done when the process's statics are destroyed.
TEST(AudioClips, QuittingWhileATrackIsBeingMadeIsClean) {
    EXPECT_EXIT(
        {
            AudioClips::Prefetch("Sounds/sound_play_bgm3");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(AudioClips, UnknownResourcesGiveNothingAndLogNothing) {
    Log::Init();
    Log::ClearRecent();
    for (const char* resource : {"Sounds/no_such_sound", "sound_common_btn_in", "Sounds/", "", "Sounds/sound_play_bgm9",
                                 "sounds/sound_common_btn_in", "Sounds/Sounds/sound_common_btn_in"}) {
        EXPECT_EQ(AudioClips::Load(resource), nullptr) << resource;
    }
    EXPECT_EQ(Log::WarningCount(), 0u);
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

}  // namespace
}  // namespace quillet
