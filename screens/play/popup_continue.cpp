/*
 * Runs the offer to go on after a game ends. Opening decides which continue buttons show, then
 * counts the score up and lets the decline button grow in. A coin continue is settled within the
 * press, while an advert continue starts the advert and waits for the facade's completed or
 * skipped event. Two flags tie these paths together: continuing bars a second attempt while one is
 * under way, and watchingAd marks an advert this popup asked for. The star count goes to
 * PlayManager on opening and again on declining, before the result scene loads.
 */
#include "screens/play/popup_continue.h"

#include "platform/i18n/translate.h"
#include "screens/common/wide_layout.h"

#include "core/contract/hosted_game.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/services/ads_facade.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"
#include "shell/services/platform_links.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace quillet {
namespace {

void SetPressable(const Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.Get())
        if (auto* button = o->GetComponent<Button>()) button->SetInteractable(value);
}

// The result screen closes the books on a finished game only: a game that goes on (continued, or
// restored on the next start) must not be counted.
bool CurrentGameIsOver() {
    // A missing state counts as over, so having nothing stored does not bar the way to the result.
    // Click_NoThanks asks this when no hosted game is bound; a bound game answers for itself.
    auto& progress = UserProgress::Current();
    const auto state = progress.GetGameState<GameState>(progress.CurrentGameId());
    return !state || state->IsGameOver();
}

}  // namespace

// The connections last from OnEnable to OnDisable, so advert events that arrive while the popup is
// disabled do not reach it.
void PopupContinue::OnEnable() {
    AdsFacade& ads = PlatformLinks::Facade();
    rewardedCompleted = ads.RewardedCompleted.Subscribe(this, [this] { OnRewardedCompleted(); });
    rewardedSkipped = ads.RewardedSkipped.Subscribe(this, [this] { OnRewardedSkipped(); });
}

void PopupContinue::OnDisable() {
    rewardedCompleted.Disconnect();
    rewardedSkipped.Disconnect();
}

// Restores the pose that Open and ScoreRoutine animate from: transparent, with the box and the
// decline button at scale 0. Open does not call it; Close does once its fade has ended.
void PopupContinue::UIReset() {
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    if (GameObject* button = btnNoThanks.Get()) button->transform().localScale = {0, 0};
    if (GameObject* background = popupBg.Get()) background->transform().localScale = {0, 0};
}

void PopupContinue::Open() {
    StartOpening();
    open = true;
    continuing = false;
    watchingAd = false;
    isClick = false;
    PlaySoundEffect(SoundList::sound_continue_sfx_default);
    SetShown(iconAds, false);

    // Active first: the sequences below belong to this popup and need it live.
    gameObject().SetActive(true);
    LockContinueButtons(false);
    const bool canContinue = GameCanContinue();
    // When the game cannot continue, the button is hidden and no recheck is started, since an
    // advert would not help. When it can but no advert is ready, the button stays hidden and
    // RecheckAds looks again later.
    if (!canContinue || PlatformLinks::Facade().IsRewardedReady()) {
        ShowAdsButton(canContinue);
    } else {
        ShowAdsButton(false);
        StopSequence(recheckSequence);
        recheckSequence = StartSequence(RecheckAds());
    }
    const int coins = UserProgress::Current().Coins();
    // The price itself is enough: with 100 coins the button shows, with 99 it does not.
    const bool coinsOffered = canContinue && coins >= ContinueCoins;
    SetShown(buttonContinueCoins, coinsOffered);
    ArrangeRows();
    if (Text* owned = textCoinsOwned.Get()) owned->text = Utility::ChangeThousandsSeparator(coins);

    auto* manager = PlayManager::Instance();
    const HostedGame* hosted = game.Get();
    const int stars = hosted ? hosted->Stars() : 0;
    if (manager) manager->stars = stars;
    if (Text* turn = textTurn.Get()) turn->text = Format(tr("{0} {1}"), {tr(manager ? manager->starsCaption : "Stars"), std::to_string(stars)});
    if (Text* score = textScore.Get()) score->text = "0";

    if (CanvasGroup* group = canvasGroup.Get()) {
        // A fade-out left over from Close would pull alpha back towards 0 against the new fade, so
        // it is stopped first.
        KillTweens(group);
        UiTween::Fade(group, 1, FadeSeconds).SetEase(Ease::OutCubic);
    }
    if (GameObject* background = popupBg.Get()) {
        KillTweens(background);
        UiTween::Scale(background, 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
    // A count still running from an earlier opening would write to the same text as the new one.
    StopSequence(scoreSequence);
    scoreSequence = StartSequence(ScoreRoutine());
}

// Looks once more after a second of real time and does not repeat. The game is asked again because
// its answer may have changed during the wait.
Sequence PopupContinue::RecheckAds() {
    co_await WaitRealtime(AdsRecheckSeconds);
    ShowAdsButton(GameCanContinue() && PlatformLinks::Facade().IsRewardedReady());
}

void PopupContinue::ShowAdsButton(bool value) {
    SetShown(buttonContinueAds, value);
    SetShown(iconAds, value);
    // Showing or hiding the button changes which rows are stacked, so the layout has to follow.
    ArrangeRows();
}

void PopupContinue::ArrangeRows() {
    const bool coins = buttonContinueCoins && buttonContinueCoins->activeSelf();
    const bool ads = buttonContinueAds && buttonContinueAds->activeSelf();
    // Set before the stacking loop, so that the hint, if it is among the rows, takes up or gives
    // back its place in this same pass.
    SetShown(textNoContinue, !coins && !ads);
    // y is the top edge of the next row and falls as rows are placed; each row is positioned by
    // its centre. With rowsTop 100, rowGap 10 and shown rows 60 and 40 high, the centres land at
    // -130 and -190 and y ends at -220.
    float y = -rowsTop;
    for (const Ref<GameObject>& ref : rows) {
        GameObject* row = ref.Get();
        if (!row || !row->activeSelf()) continue;
        RectTransform& rect = row->transform();
        rect.anchoredPosition.y = y - rect.sizeDelta.y / 2;
        y -= rect.sizeDelta.y + rowGap;
    }
    const bool wide = WideLayout::IsWide() && wideWidth > 0;
    const float width = wide ? wideWidth : tallWidth;
    // A quarter of the width either side of the middle is the centre of each half: a wideWidth of
    // 800 puts the blocks at -200 and 200.
    if (GameObject* block = figures.Get()) block->transform().anchoredPosition = {wide ? -width / 4 : 0, 0};
    if (GameObject* block = offers.Get()) block->transform().anchoredPosition = {wide ? width / 4 : 0, wide ? wideLift : 0};
    // The loop adds a gap after the last row too, so one is taken off. In the example above, a
    // bottomMargin of 20 gives 220 - 10 + 20 = 230. In a wide window the lift raises the rows and
    // shortens the box by as much.
    const float rowsHeight = -y - rowGap + bottomMargin - (wide ? wideLift : 0);
    // A width of 0 means none was set, and the box keeps the one it has.
    if (GameObject* box = popupBg.Get())
        box->transform().sizeDelta = {width > 0 ? width : box->transform().sizeDelta.x,
                                      wide ? std::max(rowsHeight, figuresHeight) : rowsHeight};
}

Sequence PopupContinue::ScoreRoutine() {
    auto* manager = PlayManager::Instance();
    const HostedGame* hosted = game.Get();
    // Without a hosted game the session's score stands in, and without a manager the count ends at
    // 0.
    const int score = hosted ? hosted->Score() : (manager ? manager->score : 0);
    scoreCount.Start(*this, textScore, 0, score, CountSeconds);
    while (scoreCount.Step()) co_await NextFrame();
    if (auto* sound = SoundManager::Instance()) sound->StopEffectLoop();
    // The delay starts after the count, so the decline button begins to grow about 1.5 seconds
    // after the routine starts.
    co_await Wait(NoThanksDelay);
    if (GameObject* button = btnNoThanks.Get()) UiTween::Scale(button, 1.0f, 0.25f).SetEase(Ease::OutCubic);
}

void PopupContinue::Close() {
    StartClosing();
    // Cleared before the fade so that its completion can tell a finished close from a popup opened
    // again. The callback holds a Ref and checks it, as the popup may be gone by then.
    open = false;
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    KillTweens(group);
    UiTween::Fade(group, 0, FadeSeconds).SetEase(Ease::OutCubic).OnComplete([self = Ref<PopupContinue>(this)] {
        PopupContinue* popup = self.Get();
        if (!popup || popup->open) return;  // opened again while fading out
        popup->UIReset();
        popup->gameObject().SetActive(false);
    });
}

void PopupContinue::LockContinueButtons(bool locked) {
    SetPressable(buttonContinueCoins, !locked);
    SetPressable(buttonContinueAds, !locked);
}

// continuing is set before the game is asked, so a press arriving meanwhile is ignored. After an
// accepted continue it stays set until the next Open. A player with 250 coins is left with 150; a
// refusal costs nothing and frees the buttons.
void PopupContinue::Click_Continue_Coins() {
    if (continuing || !GameCanContinue()) return;
    auto& progress = UserProgress::Current();
    if (progress.Coins() < ContinueCoins) {
        // Too few coins turns the press into a request for an advert.
        Click_Continue();
        return;
    }
    continuing = true;
    LockContinueButtons(true);
    // Paid only for a continue the game carried out.
    if (!ContinueGame()) {
        continuing = false;
        LockContinueButtons(false);
        return;
    }
    progress.SetCoins(progress.Coins() - ContinueCoins);
}

void PopupContinue::Click_Continue() {
    if (continuing || !GameCanContinue()) return;
    AdsFacade& ads = PlatformLinks::Facade();
    // No advert is ready: continuing stays false, so the player can press again.
    if (!ads.IsRewardedReady()) {
        SetShown(iconAds, false);
        isClick = true;
        return;
    }
    // Off and on again: disabling the button drops its press and pressed tint.
    SetShown(buttonContinueAds, false);
    SetShown(buttonContinueAds, true);
    SetShown(iconAds, true);
    isClick = true;
    // The flags are set before ShowRewarded, because an event raised from within that call would
    // be ignored while watchingAd is still false.
    continuing = true;
    watchingAd = true;
    LockContinueButtons(true);
    ads.ShowRewarded();
}

void PopupContinue::OnRewardedCompleted() {
    if (!watchingAd) return;  // not the advert this popup asked for
    // Clearing this first makes a repeated event for the same advert do nothing. continuing stays
    // set, which keeps both buttons out of use.
    watchingAd = false;
    isClick = false;
    ContinueGame();
    spdlog::info("Rewarded ad has completed. The user should be rewarded now.");
}

void PopupContinue::OnRewardedSkipped() {
    if (!watchingAd) return;
    watchingAd = false;
    isClick = false;
    continuing = false;
    // Off and on again: disabling the button drops its press and pressed tint.
    SetShown(buttonContinueAds, false);
    SetShown(buttonContinueAds, true);
    LockContinueButtons(false);
    spdlog::info("Rewarded ad was skipped. The user should NOT be rewarded.");
}

bool PopupContinue::GameCanContinue() const {
    const HostedGame* hosted = game.Get();
    return hosted && hosted->CanContinue();
}

// False covers both a missing game and one that refuses; the coin path relies on this to decide
// whether to charge.
bool PopupContinue::ContinueGame() {
    HostedGame* hosted = game.Get();
    return hosted && hosted->Continue();
}

// Does nothing while the game is not over, for instance after an accepted continue. The stars must
// be stored before the scene load.
void PopupContinue::Click_NoThanks() {
    auto* manager = PlayManager::Instance();
    HostedGame* hosted = game.Get();
    if (!manager || !(hosted ? hosted->IsGameOver() : CurrentGameIsOver())) return;
    // The stars may have grown since the popup opened (a delayed award): take them again.
    manager->stars = hosted ? hosted->Stars() : UserProgress::Current().Stars();
    manager->LoadScene(Data::scene_result);
}

}  // namespace quillet
