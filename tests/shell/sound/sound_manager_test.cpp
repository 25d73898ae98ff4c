// Sound names with suffixes, the background track's switch and the scene music.
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/audio/audio_clips.h"
#include "platform/engine/random.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"
#include "tests/shell/shell_fixture.h"

#include <initializer_list>
#include <set>

namespace quillet {
namespace {

class SoundTest : public testing::ShellFixture {
protected:
    SoundManager& Sound() { return *SoundManager::Instance(); }
    std::string Playing() { return Sound().activeBGM.clip ? Sound().activeBGM.clip->name() : std::string(); }
    // Runs frames until no worker makes any of these clips: each frame passes at once meanwhile.
    void StepWhileBeingMade(std::initializer_list<std::string> resources) {
        auto making = [&] {
            for (const std::string& resource : resources)
                if (AudioClips::IsBeingMade(resource)) return true;
            return false;
        };
        while (making()) Step();
    }
};

TEST_F(SoundTest, SuffixedNamesUseTheChosenTrackOrARandomDigit) {
    GameData::SetBgmCount(3);
    EXPECT_EQ(SoundList::sound_play_bgm(), "sound_play_bgm3");
    // A fixed seed repeats the same draws on every run. With at most five digits to pick from, 400
    // rounds are ample to meet each one.
    Random::InitState(11);
    std::set<std::string> flashes, blocks, sixth;
    for (int i = 0; i < 400; ++i) {
        flashes.emplace(SoundList::sound_gameover_sfx_cameraflash());
        blocks.emplace(SoundList::sound_play_sfx_block2_destory());
        sixth.emplace(SoundList::sound_play_sfx_block6_dsstory());
    }
    EXPECT_EQ(flashes, (std::set<std::string>{"sound_gameover_sfx_cameraflash0", "sound_gameover_sfx_cameraflash1",
                                              "sound_gameover_sfx_cameraflash2", "sound_gameover_sfx_cameraflash3",
                                              "sound_gameover_sfx_cameraflash4"}));
    EXPECT_EQ(blocks, (std::set<std::string>{"sound_play_sfx_block2_destory0", "sound_play_sfx_block2_destory1",
                                             "sound_play_sfx_block2_destory2"}));
    // The block6 lookup answers with block5 names. The strings are resource names, so their
    // spelling has to match exactly.
    EXPECT_EQ(sixth, (std::set<std::string>{"sound_play_sfx_block5_destory0", "sound_play_sfx_block5_destory1",
                                            "sound_play_sfx_block5_destory2"}));
}

TEST_F(SoundTest, TheVariantTablesHoldEveryPickAndEachIsASound) {
    Random::InitState(3);
    // The sets hold views, not copies, so the names must sit in storage that outlives each call.
    std::set<std::string_view> picked;
    for (int i = 0; i < 400; ++i) {
        picked.insert(SoundList::sound_play_sfx_block1_destory());
        picked.insert(SoundList::sound_play_sfx_block4_destory());
        picked.insert(SoundList::sound_gameover_sfx_cameraflash());
    }
    std::set<std::string_view> listed;
    for (auto table : {SoundList::sound_play_sfx_block_destory_variants(),
                       SoundList::sound_gameover_sfx_cameraflash_variants()})
        for (std::string_view name : table) {
            listed.insert(name);
            EXPECT_TRUE(AudioClips::Load(std::string(Data::path_sound) + std::string(name))) << name;
        }
    // A set counts a repeated name once, so this asks for 20 distinct names: 15 for the blocks and
    // 5 for the camera flash.
    EXPECT_EQ(listed.size(), 15u + 5u);
    for (std::string_view name : picked) EXPECT_TRUE(listed.contains(name)) << name;
}

TEST_F(SoundTest, TheSameTrackChangesNothingAndAnotherFadesOutFirst) {
    Data::SetVolumeMusic(0.8f);
    Sound().PlayBGM(SoundList::sound_home_bgm, true);
    EXPECT_EQ(Playing(), "sound_home_bgm");
    // Nothing was playing before, so the first track starts at the stored volume without waiting
    // for a fade.
    EXPECT_FLOAT_EQ(Sound().activeBGM.volume, 0.8f);
    EXPECT_TRUE(Sound().activeBGM.loop);
    Step();

    Sound().PlayBGM(SoundList::sound_home_bgm, true);
    Step();
    // A restart or a fade would show as a lower volume one frame after the repeated request.
    EXPECT_FLOAT_EQ(Sound().activeBGM.volume, 0.8f);

    Time::SetTimeScale(0);  // the fade runs on unscaled time
    Sound().PlayBGM("sound_play_bgm2", true);
    // Three frames in, the old track is still the active clip but already quieter. Six more frames
    // complete the change, and the new one then stands at the full stored volume.
    StepFor(0.05f);
    EXPECT_EQ(Playing(), "sound_home_bgm");
    EXPECT_LT(Sound().activeBGM.volume, 0.8f);
    StepFor(0.1f);
    EXPECT_EQ(Playing(), "sound_play_bgm2");
    EXPECT_FLOAT_EQ(Sound().activeBGM.volume, 0.8f);
}

// A track still being made on a worker never holds up a frame: it starts on the first frame after it is
// ready, unless another track was asked for meanwhile.
TEST_F(SoundTest, ATrackStillBeingMadeStartsOnceReadyUnlessAnotherWasChosen) {
    AudioClips::SetSilentRun(false);
    const std::string resource = std::string(Data::path_sound) + "sound_play_bgm5";
    AudioClips::Prefetch(resource);
    Sound().PlayBGM("sound_play_bgm5", true);  // returns at once, made or not
    StepWhileBeingMade({resource});
    Step();
    EXPECT_EQ(Playing(), "sound_play_bgm5");

    const std::string sixth = std::string(Data::path_sound) + "sound_play_bgm6";
    AudioClips::Prefetch(sixth);
    Time::SetTimeScale(0);
    Sound().PlayBGM("sound_play_bgm6", true);
    AudioClips::SetSilentRun(true);
    Sound().PlayBGM(SoundList::sound_home_bgm, true);  // chosen while the other is made: it wins
    // The service may have started making the home track on a worker too, as it starts.
    StepWhileBeingMade({sixth, std::string(Data::path_sound) + std::string(SoundList::sound_home_bgm)});
    StepFor(0.2f);
    EXPECT_EQ(Playing(), "sound_home_bgm");
}

// A track chosen while the old one fades out for an earlier choice wins, even when it is still being
// made as that fade ends.
TEST_F(SoundTest, ATrackChosenDuringTheFadeForAnotherWinsOnceReady) {
    Sound().PlayBGM(SoundList::sound_home_bgm, true);
    Step();
    Time::SetTimeScale(0);
    Sound().PlayBGM("sound_play_bgm2", true);  // made at once: the home track starts fading out
    Step();
    AudioClips::SetSilentRun(false);
    const std::string eighth = std::string(Data::path_sound) + "sound_play_bgm8";
    Sound().PlayBGM("sound_play_bgm8", true);
    StepFor(0.2f);  // the fade is over, whether or not the track is made by now
    EXPECT_NE(Playing(), "sound_play_bgm2");
    StepWhileBeingMade({eighth});
    Step();
    EXPECT_EQ(Playing(), "sound_play_bgm8");
}

TEST_F(SoundTest, PauseAndResumeFadeTheTrack) {
    Sound().PlayBGM(SoundList::sound_home_bgm, true);
    Sound().PauseBGM();
    // The paused state is reported at once, while the volume takes some frames to reach 0.
    EXPECT_TRUE(Sound().activeBGM.isPaused());
    StepFor(0.2f);
    EXPECT_FLOAT_EQ(Sound().activeBGM.volume, 0.0f);
    Sound().ResumeBGM();
    StepFor(0.2f);
    EXPECT_FALSE(Sound().activeBGM.isPaused());
    // This test stores no volume, so the track returns to the default of 1.
    EXPECT_FLOAT_EQ(Sound().activeBGM.volume, 1.0f);
}

TEST_F(SoundTest, HomePlaysTheHomeTrackAndPlayTheChosenOne) {
    RegisterPlaceholderScenes();
    GameData::SetBgmCount(1);
    PlayManager::Instance()->LoadScene(Data::scene_home);
    // StepUntil() tests before it steps, so this relies on LoadScene() raising the flag before it
    // returns.
    ASSERT_TRUE(StepUntil([] { return !PlayManager::Instance()->isLoadScene; }));
    EXPECT_EQ(Playing(), "sound_home_bgm");
    PlayManager::Instance()->LoadScene(Data::scene_play);
    ASSERT_TRUE(StepUntil([] { return !PlayManager::Instance()->isLoadScene; }));
    // Leaves time for the home track to fade out, since the next one starts only after that.
    StepFor(0.2f);
    EXPECT_EQ(Playing(), "sound_play_bgm1");
    PlayManager::Instance()->LoadScene(Data::scene_result);
    ASSERT_TRUE(StepUntil([] { return !PlayManager::Instance()->isLoadScene; }));
    StepFor(0.2f);
    // The result scene asks for no track of its own, so the one from play goes on.
    EXPECT_EQ(Playing(), "sound_play_bgm1");
}

// Until the player chooses a track, each game plays its own, and the play scene's track follows the
// game it hosts; a choice in the pause popup then holds for every game.
TEST_F(SoundTest, EachGamePlaysItsOwnTrackUntilThePlayerChoosesOne) {
    RegisterPlaceholderScenes();
    PlayManager::Instance()->LoadScene(Data::scene_play);
    ASSERT_TRUE(StepUntil([] { return !PlayManager::Instance()->isLoadScene; }));
    std::set<std::string> tracks;
    for (std::string_view id : GameIds::All) {
        UserProgress::Current().SetCurrentGameId(std::string(id));
        Sound().PlayGameMusic();
        StepFor(0.2f);
        EXPECT_EQ(Playing(), SoundList::sound_play_bgm(SoundList::DefaultPlayTrack(id))) << id;
        tracks.insert(Playing());
    }
    EXPECT_EQ(tracks.size(), 9u);  // every track is some game's own
    PlayManager::Instance()->playGame = std::string(SavedMode::BrickBreaker);
    Sound().PlayGameMusic();
    StepFor(0.2f);
    EXPECT_EQ(Playing(), SoundList::sound_play_bgm(SoundList::DefaultPlayTrack(SavedMode::BrickBreaker)));
    PlayManager::Instance()->playGame.clear();

    GameData::SetBgmCount(SoundList::DefaultPlayTrack(GameIds::CountDown));  // chosen: the same for every game
    for (std::string_view id : {GameIds::Rings, GameIds::Lines}) {
        UserProgress::Current().SetCurrentGameId(std::string(id));
        Sound().PlayGameMusic();
        StepFor(0.2f);
        EXPECT_EQ(Playing(), SoundList::sound_play_bgm(SoundList::DefaultPlayTrack(GameIds::CountDown))) << id;
    }
}

TEST_F(SoundTest, EffectsPlayByNameAndAMissingNamePlaysNothing) {
    Data::SetVolumeEffect(0.5f);
    Sound();
    Step();  // the service starts with the stored volumes
    EXPECT_FLOAT_EQ(Sound().activeEffect.volume, 0.5f);
    EXPECT_FLOAT_EQ(Sound().activeEffectLoop.volume, 0.5f);  // the looping effect follows the slider too
    Data::SetVolumeEffect(0.25f);
    // Once the service has started, a newly stored volume reaches both effect sources through this
    // call.
    Sound().SetEffectVolume();
    EXPECT_FLOAT_EQ(Sound().activeEffect.volume, 0.25f);
    EXPECT_FLOAT_EQ(Sound().activeEffectLoop.volume, 0.25f);
    Sound().PlayEffect(SoundList::sound_common_btn_in);
    EXPECT_TRUE(Sound().activeEffect.isPlaying());
    Sound().PlayEffectLoop(SoundList::sound_result_sfx_score);
    EXPECT_TRUE(Sound().activeEffectLoop.isPlaying());
    Sound().StopEffectLoop();
    EXPECT_FALSE(Sound().activeEffectLoop.isPlaying());
    // The loop was stopped just before, so if anything plays now, the unknown name started it.
    Sound().PlayEffectLoop("no_such_sound");
    EXPECT_FALSE(Sound().activeEffectLoop.isPlaying());
}

}  // namespace
}  // namespace quillet
