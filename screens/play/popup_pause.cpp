/*
 * Holds the game paused while the pause menu is up and carries out the choices made there. Home
 * and the refusal to open both depend on GameIsOver, which weighs the continue popup, the hosted
 * game and the stored state in that order. Again ends the current game before it reloads the play
 * scene. Both arrows lead to ChooseTrack, which stores the track, plays it and prepares its
 * neighbours. isOn flips at once while the fades take time, so it is the flag that tells whether
 * the menu is wanted.
 */
#include "screens/play/popup_pause.h"

#include "core/contract/hosted_game.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

namespace quillet {
namespace {

std::shared_ptr<GameState> CurrentGameState() {
    auto& progress = UserProgress::Current();
    return progress.GetGameState<GameState>(progress.CurrentGameId());
}

// The game has ended and waits for the player's answer to the continue offer. A game that ends on its
// host's own panel never leads to the result: pausing it and going home is always open.
bool GameIsOver() {
    // The order matters: an open continue popup settles the answer before the game is asked how it
    // ends, and the stored state is read last. A missing state counts as not over, so pausing
    // stays possible.
    if (CtrUI* ui = CtrUI::instance()) {
        if (PopupContinue* popup = ui->_PopupContinue.Get(); popup && popup->isOpen()) return true;
        if (const HostedGame* hosted = ui->game.Get(); hosted && !hosted->EndsOnResult()) return false;
    }
    auto state = CurrentGameState();
    return state && state->IsGameOver();
}

}  // namespace

// Tracks are numbered from 0 and wrap: 7 gives 8, and 8 gives 0.
int PopupPause::NextTrack(int bgmCount) { return bgmCount + 1 >= TrackCount ? 0 : bgmCount + 1; }

// Wraps the other way: 0 gives 8.
int PopupPause::PreviousTrack(int bgmCount) { return bgmCount - 1 < 0 ? TrackCount - 1 : bgmCount - 1; }

std::string PopupPause::MusicText(int bgmCount) { return Format(tr("Music {0}"), {std::to_string(bgmCount + 1)}); }

void PopupPause::UIReset() {
    if (CanvasGroup* group = canvasGroup.Get()) {
        // A fade still running would overwrite the alpha set here.
        KillTweens(group);
        group->alpha = 0;
    }
}

void PopupPause::Open() {
    // The isOn test also keeps holds and releases paired: one Hold for each opening, matched by
    // the Release in Close.
    if (isOn || GameIsOver()) return;
    StartOpening();
    isOn = true;
    pauseHold.Hold();
    if (Text* best = textBest.Get()) best->text = Utility::ChangeThousandsSeparator(GameData::BestScore());
    gameObject().SetActive(true);
    if (CanvasGroup* group = canvasGroup.Get()) {
        // Stops a fade-out from a recent Close, so the menu brightens from whatever alpha it had
        // reached.
        KillTweens(group);
        // Unscaled time, because the hold taken above stops the game clock.
        UiTween::Fade(group, 1, FadeSeconds).SetEase(Ease::OutCubic).SetUpdate(true);
    }
    if (Text* music = textMusic.Get()) music->text = MusicText(SoundList::PlayTrack());
    PrepareNeighbourTracks(SoundList::PlayTrack());
}

void PopupPause::Close() {
    if (!isOn) return;
    StartClosing();
    isOn = false;
    PlaySoundEffect(SoundList::sound_common_btn_in);
    pauseHold.Release();
    CanvasGroup* group = canvasGroup.Get();
    // With no group there is nothing to fade, so the menu goes at once.
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    KillTweens(group);
    // The callback holds a Ref and checks it, as the popup may be destroyed before the fade ends.
    UiTween::Fade(group, 0, FadeSeconds).SetEase(Ease::OutCubic).SetUpdate(true).OnComplete([self = Ref<PopupPause>(this)] {
        // Opened again while fading out: stay.
        if (PopupPause* popup = self.Get(); popup && !popup->isOn) popup->gameObject().SetActive(false);
    });
}

void PopupPause::Click_Home() {
    PlaySoundEffect(SoundList::sound_common_btn_in);
    auto* manager = PlayManager::Instance();
    if (!manager) return;
    if (GameIsOver()) {
        // Stored before the load, so that the result scene finds the current count in the manager.
        manager->stars = UserProgress::Current().Stars();
        manager->LoadScene(Data::scene_result);
        return;
    }
    manager->LoadScene(Data::scene_home);
}

void PopupPause::Click_Again() {
    PlaySoundEffect(SoundList::sound_common_btn_in);
    // The game on the field ends here: the reloaded scene starts a new one.
    const CtrUI* ui = CtrUI::instance();
    // A bound game ends its own stored game; without one, the stored puzzle game is ended by its
    // id. Either has to happen before the load, or the reloaded scene could bring the old game
    // back.
    if (HostedGame* hosted = ui ? ui->game.Get() : nullptr)
        hosted->EndStoredGame();
    else
        HostedGame::EndStoredPuzzleGame(UserProgress::Current().CurrentGameId());
    if (auto* manager = PlayManager::Instance()) manager->LoadScene(Data::scene_play);
    PlaySoundEffect(SoundList::sound_play_sfx_in);
}

void PopupPause::Click_Music_Right_Arrow() { ChooseTrack(NextTrack(SoundList::PlayTrack())); }

void PopupPause::Click_Music_Left_Arrow() { ChooseTrack(PreviousTrack(SoundList::PlayTrack())); }

void PopupPause::ChooseTrack(int bgmCount) {
    // Stored first, because the sound_play_bgm call below is given no track number.
    GameData::SetBgmCount(bgmCount);
    if (Text* music = textMusic.Get()) music->text = MusicText(bgmCount);
    // The chosen track plays at once, so the player hears what the number stands for.
    if (auto* sound = SoundManager::Instance()) sound->PlayBGM(SoundList::sound_play_bgm(), true);
    PrepareNeighbourTracks(bgmCount);
}

// The arrows step one track at a time: the tracks either side are made while the player listens.
void PopupPause::PrepareNeighbourTracks(int bgmCount) {
    // On track 0 this prepares tracks 1 and 8, the two that an arrow press can reach next.
    SoundManager::PrepareMusic(SoundList::sound_play_bgm(NextTrack(bgmCount)));
    SoundManager::PrepareMusic(SoundList::sound_play_bgm(PreviousTrack(bgmCount)));
}

void PopupPause::SetMusicOnOff(bool value) {
    // One tint is shared by the label and both arrows, so the row reads as a single control; a
    // part that is not bound is skipped.
    const Color color = Utility::HexToColor(value ? "dbd5e4" : "3b3253");
    if (Text* music = textMusic.Get()) music->color = color;
    if (Image* right = imageArrowR.Get()) right->color = color;
    if (Image* left = imageArrowL.Get()) left->color = color;
    if (CanvasGroup* group = musicGroup.Get()) {
        group->SetInteractable(value);
        group->blocksRaycasts = value;
    }
}

}  // namespace quillet
