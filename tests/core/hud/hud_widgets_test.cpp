// Panel, pause, restart, no-path warning, sound effects and their switch.
#include "core/bricks/base_game_controller.h"
#include "core/hud/no_path_source.h"
#include "core/hud/no_path_warning.h"
#include "core/hud/panel.h"
#include "core/hud/pause.h"
#include "core/hud/play_sfx.h"
#include "core/hud/restart_button.h"
#include "core/hud/sfx_button.h"
#include "platform/audio/audio_clips.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer_snapshot.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"
#include "profile/data.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace quillet {
namespace {

using testing_support::CoreFixture;

using HudTest = CoreFixture;

// The toggle is the single source of the panel's state: a hide button switches the toggle off, and
// the content follows the toggle.
TEST_F(HudTest, PanelFollowsItsToggleAndHideButtonsSwitchItOff) {
    GameObject* root = CreateObject("Panel");
    auto* toggle = ui::MakeImage(root, "Toggle", "")->gameObject().AddComponent<Toggle>();
    // Set without notifying, so the toggle and the hidden content agree before the panel is
    // attached.
    toggle->SetIsOnWithoutNotify(false);
    Button* close = ui::MakeButton(root, "Close", "button");
    GameObject* content = CreateObject("Content", root);
    content->SetActive(false);
    auto* panel = root->AddComponent<Panel>();
    panel->showToggle = toggle;
    panel->hideButtons = {close};
    panel->content = content;
    // The panel's fields are filled in after AddComponent, so they must be set before this frame
    // runs.
    Frames(1);
    toggle->SetIsOn(true);
    EXPECT_TRUE(content->activeSelf());
    close->onClick.Emit();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(content->activeSelf());
}

TEST_F(HudTest, PauseStopsGameTimeWhileEnabledAndResumesAtFullSpeed) {
    Time::SetTimeScale(0.5f);
    GameObject* popup = CreateObject("PausePopup");
    popup->AddComponent<Pause>();
    // No frame has run since AddComponent: the pause takes hold as soon as the component is added
    // to an active object.
    EXPECT_EQ(Time::timeScale(), 0);
    popup->SetActive(false);
    EXPECT_EQ(Time::timeScale(), 1);  // not the 0.5 from before
}

class RestartTest : public CoreFixture {
protected:
    // Static because the registered scene builder captures nothing and may be called outside the
    // lifetime of a single fixture object.
    static inline int builds = 0;
    RestartTest() {
        SceneManager::Register("RestartTestScene", [] { ++builds; });
        // Cleared before the load, so the fixture's own load counts as build 1 and a restart must
        // bring it to 2.
        builds = 0;
        world.scenes().LoadAsync("RestartTestScene");
        // LoadAsync does not build the scene on the spot; these frames let it finish before the
        // test body starts.
        Frames(2);
    }
};

TEST_F(RestartTest, MarksTheGameOverSavesAndReloadsTheScene) {
    auto state = std::make_shared<GameState>();
    state->SetScore(30);
    UserProgress::Current().SetGameState("Game", state);
    UserProgress::Current().SetCurrentGameId("Game");
    // Removes the key so that finding it later proves the restart wrote it.
    PlayerPrefs::DeleteKey(UserProgress::PrefsKey);
    ASSERT_EQ(builds, 1);

    auto* restart = CreateObject("Restart")->AddComponent<RestartButton>();
    restart->OnClick_RestartButton();
    // Checked before any frame runs: the state is marked and saved within the click itself, ahead
    // of the reload that follows over the next frames.
    EXPECT_TRUE(state->IsGameOver());
    EXPECT_NE(PlayerPrefs::GetString("Game").find("\"isGameOver\":true"), std::string::npos);
    EXPECT_TRUE(PlayerPrefs::HasKey(UserProgress::PrefsKey));
    Frames(3);
    EXPECT_EQ(builds, 2);
}

TEST_F(RestartTest, AGameWithoutStateJustReloads) {
    UserProgress::Current().SetCurrentGameId("Unplayed");
    CreateObject("Restart")->AddComponent<RestartButton>()->OnClick_RestartButton();
    // With no state registered for the current game, the restart must not create a saved entry for
    // it, yet the scene is still built again.
    EXPECT_FALSE(PlayerPrefs::HasKey("Unplayed"));
    Frames(3);
    EXPECT_EQ(builds, 2);
}

// Being both a controller and a NoPathSource lets the warning reach the event through the game it
// is given. The event is returned by reference, so emitting on the member reaches those who
// subscribed through NoPathEvent.
struct PathGame : BaseGameController, NoPathSource {
    int Score() const override { return 0; }
    bool IsGameOver() const override { return false; }
    Event<> noPath;
    Event<>& NoPathEvent() override { return noPath; }
};

TEST_F(HudTest, NoPathWarningPlaysOnEveryReport) {
    auto* game = CreateObject("Game")->AddComponent<PathGame>();
    GameObject* warning = CreateObject("Warning");
    auto* animator = warning->AddComponent<Animator>();
    animator->AddClip("Play", Clips::Fade(1, 0, 0.5f));
    warning->AddComponent<NoPathWarning>()->gameController = game;
    Frames(1);
    // Having a clip is not enough to start it; the animator stays idle until a report arrives.
    EXPECT_EQ(animator->currentState(), "");
    // The warning answers inside Emit, with no frame needed in between.
    game->noPath.Emit();
    EXPECT_EQ(animator->currentState(), "Play");
}

TEST_F(HudTest, PlaySfxDrawsItsPitchInRangeAndScalesByTheEffectVolume) {
    Data::SetVolumeEffect(0.5f);
    GameObject* object = CreateObject("Sfx");
    // Kept inactive while it is set up, because PlaySfx plays on enable and would otherwise do so
    // before its clip, pitch range and volume are set.
    object->SetActive(false);
    auto* sfx = object->AddComponent<PlaySfx>();
    sfx->source.clip = AudioClips::Load(std::string(AudioClips::kFolder) + std::string(AudioClips::Names().front()));
    ASSERT_NE(sfx->source.clip, nullptr);
    sfx->minPitch = 0.9f;
    sfx->maxPitch = 1.1f;
    sfx->initialVolume = 0.8f;
    object->SetActive(true);  // plays on enable
    // The initial volume times the effect volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(sfx->source.volume, 0.4f);
    EXPECT_TRUE(sfx->source.isPlaying());
    std::set<float> pitches;
    for (int i = 0; i < 8; ++i) {
        sfx->Play();
        EXPECT_GE(sfx->source.pitch, 0.9f);
        EXPECT_LE(sfx->source.pitch, 1.1f);
        pitches.insert(sfx->source.pitch);
    }
    // A pitch stuck at 1.0 would pass the range checks above; two different values in eight plays
    // show that it is drawn anew.
    EXPECT_GT(pitches.size(), 1u);
    // The effect volume is read again on Play, so a change made after enabling applies to the next
    // sound, and 0 mutes it exactly.
    Data::SetVolumeEffect(0);
    sfx->Play();
    EXPECT_EQ(sfx->source.volume, 0);
}

TEST_F(HudTest, SoundSwitchTwiceReturnsToTheFirstSnapshotAndIconAndStoresOnAgain) {
    GameObject* object = CreateObject("SfxSwitch");
    auto* icon = object->AddComponent<Image>();
    auto* sfx = object->AddComponent<SfxButton>();
    sfx->icon = icon;
    Frames(1);
    EXPECT_TRUE(SfxButton::IsOn());  // default on
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOn);
    EXPECT_EQ(icon->sprite, sfx->sfxOn.sprite);
    sfx->ChangeState();
    // The -1 default tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(SfxButton::PrefsKey, -1), 0);
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOff);
    EXPECT_EQ(icon->sprite, sfx->sfxOff.sprite);
    sfx->ChangeState();
    EXPECT_EQ(PlayerPrefs::GetInt(SfxButton::PrefsKey, -1), 1);
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOn);
    EXPECT_EQ(icon->sprite, sfx->sfxOn.sprite);
}

TEST_F(HudTest, ASwitchStartingWithEffectsStoredOffAppliesTheOffSnapshot) {
    // Stored before the switch exists, since it applies the saved setting when it starts.
    PlayerPrefs::SetInt(SfxButton::PrefsKey, 0);
    CreateObject("SfxSwitch")->AddComponent<SfxButton>();
    Frames(1);
    EXPECT_FALSE(SfxButton::IsOn());
    EXPECT_EQ(AudioSystem::CurrentSnapshot(), kSnapshotSfxOff);
    // The current snapshot belongs to AudioSystem and not to this object, so it is put back to on
    // for the tests that run afterwards.
    AudioSystem::TransitionTo(kSnapshotSfxOn, 0);
}

}  // namespace
}  // namespace quillet
