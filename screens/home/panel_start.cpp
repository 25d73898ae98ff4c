/*
 * Runs the start panel: it opens with or without a resume offer, starts a game in either mode, and
 * closes with a fade. SetPanelStart decides what is shown, and Update keeps the resume button in
 * step with the advert while the offer is visible. A resume goes from Click_Replay through the
 * advert to OnRewardedResult, which joins the ordinary path in Click_PlayGame. The isClick flag is
 * shared by Click_Replay and Close, so neither can begin while the other is under way.
 */
#include "screens/home/panel_start.h"

#include "core/daily/daily_game.h"
#include "core/daily/daily_mode.h"
#include "core/state/user_progress.h"
#include "platform/engine/game_object.h"
#include "platform/i18n/translate.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/common/rewarded_offer.h"
#include "screens/home/ctr_home.h"
#include "shell/ads/ad_manager.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

namespace quillet {
namespace {

// The current game has a stored game that is not over: playing on restores it.
bool HasUnfinishedGame() {
    auto& progress = UserProgress::Current();
    const auto state = progress.GetGameState<GameState>(progress.CurrentGameId());
    // A stored state with an empty field counts as no game, so the start button then reads NEW
    // GAME and a resume needs no second press.
    return state && !state->IsGameOver() && !state->GetField().empty();
}

// The stored game, which the offer resumes, was a brick-breaker game.
bool ResumesBreaker() { return GameData::Save_Mode() == SavedMode::BrickBreaker; }

}  // namespace

std::string PanelStart::TurnScoreText(int stars, int score, bool turns) {
    return Format(tr("<size=18>{0}</size> {1} <size=18>SCORE</size> {2}"), {turns ? tr("TURN") : tr("STARS"), std::to_string(stars), std::to_string(score)});
}

bool PanelStart::isShown() const { return gameObject().activeSelf(); }

// Tests the whole hierarchy, so the answer is also false while the panel itself is switched off.
bool PanelStart::HasOffer() const {
    const CanvasGroup* group = resumeGroup.Get();
    return group && group->gameObject().activeInHierarchy();
}

// Readiness is asked for on each update because an advert can finish loading while the panel is
// already open.
void PanelStart::Update() {
    if (HasOffer()) ShowRewardedOffer(resumeGroup.Get(), RewardedAdvertReady());
}

// Sets the state the opening animation starts from: SetPanelStart tweens the scale to 1 and the
// opacity to 1 from whatever they are at that moment.
void PanelStart::UIReset() {
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    transform().localScale = {ResetScale, ResetScale};
}

void PanelStart::SetPanelStart() {
    // The panel always opens: it is where either mode starts.
    const bool offer = GameData::Save_Stars() >= MinimumStars;
    for (const Ref<GameObject>& part : offerParts)
        if (GameObject* o = part.Get()) o->SetActive(offer);
    if (GameObject* box = frame.Get()) box->transform().sizeDelta.y = offer ? OfferHeight : ChoiceHeight;
    if (Text* title = textTitle.Get()) title->text = offer ? tr("LAST GAME") : tr("CHOOSE A GAME");
    if (Image* light = replayLight.Get(); light && offer) {
        // The blink loops without end, so the earlier one is stopped before a new one starts from
        // full opacity.
        KillTweens(light);
        light->color.a = 1;
        UiTween::Fade(light, 0, BlinkSeconds).SetEase(Ease::OutSine).SetLoops(-1, LoopType::Yoyo);
    }
    // The offer was decided before this halving, so the panel can show fewer than 50. From 120
    // stored stars, the first opening shows 60, the second 30, and the third has no offer.
    if (offer) {
        // Stars and Save_Stars (Score and Save_Score) are one key: every opening halves it again.
        GameData::SetSave_Stars(GameData::Stars() / 2);
        GameData::SetSave_Score(GameData::Score() / 2);
        if (Text* text = textTurnScore.Get())
            text->text = TurnScoreText(GameData::Save_Stars(), GameData::Save_Score(), ResumesBreaker());
    }
    if (offer) ShowRewardedOffer(resumeGroup.Get(), RewardedAdvertReady());
    if (Text* start = textStart.Get()) start->text = tr(HasUnfinishedGame() ? ContinueLabel : NewGameLabel);
    // The confirmation lasts for one opening: reopening the panel hides the warning and asks
    // again.
    replaceConfirmed = false;
    if (Text* warning = textReplaceWarning.Get()) warning->gameObject().SetActive(false);

    gameObject().SetActive(true);
    KillTweens(&gameObject());
    UiTween::Scale(&gameObject(), 1.0f, ShowSeconds).SetEase(Ease::OutBack);
    if (CanvasGroup* group = canvasGroup.Get()) {
        KillTweens(group);
        UiTween::Fade(group, 1, ShowSeconds).SetEase(Ease::OutCubic);
    }
    if (CtrHome* home = CtrHome::Current()) home->SetHomeUI(false);
}

void PanelStart::Click_Play() { Click_PlayGame({}); }

void PanelStart::Click_PlayGame(std::string_view id) {
    if (auto* manager = PlayManager::Instance()) {
        // The start panel starts the ordinary games.
        DailyMode::Set(false);
        DailyGame::ForgetOutcome();
        // The chosen game is set before the scene is loaded. Click_Play passes an empty id, which
        // also clears a choice left from an earlier start.
        manager->playGame = std::string(id);
        manager->LoadScene(Data::scene_play);
    }
    PlaySoundEffect(SoundList::sound_home_btn_start);
}

void PanelStart::Click_Replay() {
    if (isClick) return;
    // A brick-breaker resume leaves the unfinished puzzle game alone.
    if (!replaceConfirmed && !ResumesBreaker() && HasUnfinishedGame()) {
        // This return comes before isClick is set, so the second press gets through and Close
        // still works while the warning is up.
        replaceConfirmed = true;
        if (Text* warning = textReplaceWarning.Get()) warning->gameObject().SetActive(true);
        PlaySoundEffect(SoundList::sound_common_btn_in);
        return;
    }
    isClick = true;
    auto* ads = ADManager::Instance();
    if (!ads) {
        // With no advert to wait for, no result will arrive to release the flag; left set, it
        // would block both Close and another try.
        isClick = false;
        return;
    }
    // The advert outlasts this call, so the callback holds a Ref and does nothing if the panel is
    // gone by then.
    ads->ShowRewardedVideo([self = Ref<PanelStart>(this)](ShowResult result) {
        if (PanelStart* panel = self.Get()) panel->OnRewardedResult(result);
    });
}

// Any result but Finished just releases the buttons and leaves the panel open. On Finished isClick
// stays set, which keeps further presses out while the play scene is being loaded.
void PanelStart::OnRewardedResult(ShowResult result) {
    if (result != ShowResult::Finished) {
        isClick = false;
        return;
    }
    // Set ahead of Click_PlayGame, since that call asks for the play scene to be loaded.
    if (auto* manager = PlayManager::Instance()) manager->isSaveGameStart = true;
    // The resume starts the mode the stored game was played in.
    Click_PlayGame(ResumesBreaker() ? std::string_view(SavedMode::BrickBreaker) : std::string_view());
}

void PanelStart::Close() {
    if (isClick) return;
    isClick = true;
    CanvasGroup* group = canvasGroup.Get();
    KillTweens(group);
    PlaySoundEffect(SoundList::sound_common_btn_close);
    if (CtrHome* home = CtrHome::Current()) home->SetHomeUI(true);
    // Runs when the fade ends, or at once if there is no canvas group. The scale tween is stopped
    // before the scale goes back to 0.9, otherwise it could overwrite the value the next opening
    // grows from.
    auto finish = [self = Ref<PanelStart>(this)] {
        PanelStart* panel = self.Get();
        if (!panel) return;
        panel->isClick = false;
        panel->gameObject().SetActive(false);
        KillTweens(&panel->gameObject());
        panel->transform().localScale = {ResetScale, ResetScale};
    };
    if (group)
        UiTween::Fade(group, 0, ShowSeconds).SetEase(Ease::OutCubic).OnComplete(finish);
    else
        finish();
}

}  // namespace quillet
