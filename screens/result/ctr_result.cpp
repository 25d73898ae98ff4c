/*
 * Shows the end of a game: stores its score and stars, plays the count-up, the ribbon and the
 * awards, and then lets the player leave for home or another game. Awake sets the starting state
 * and reads the old best score, which the sequence begun in Start compares with the new score and
 * replaces if beaten. Experience and coins follow for brick-breaker games only, and the buttons
 * grow in once the experience bar has come to rest. The replay button and the advert events all
 * lead to Replay, which acts only once.
 */
#include "screens/result/ctr_result.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/services/ads_facade.h"
#include "platform/services/game_services.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "screens/common/interstitial_give_up.h"
#include "screens/overlay/currency_display.h"
#include "screens/result/result_awards.h"
#include "shell/flow/finished_game.h"
#include "shell/flow/play_manager.h"
#include "shell/services/game_manager.h"
#include "shell/services/platform_links.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

namespace quillet {
namespace {

void ScaleTo(const Ref<GameObject>& object, float scale, float seconds, Ease ease) {
    if (GameObject* o = object.Get()) {
        // Running tweens go first, or an older one could keep pulling the scale towards its own
        // end value.
        KillTweens(o);
        UiTween::Scale(o, scale, seconds).SetEase(ease);
    }
}

void SetScale(const Ref<GameObject>& object, float scale) {
    if (GameObject* o = object.Get()) o->transform().localScale = {scale, scale};
}

float ExpShare() {
    // A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    const float maxExp = GameData::PlayerMaxExp();
    return maxExp > 0 ? GameData::PlayerExp() / maxExp : 0.0f;
}

}  // namespace

// --- creation and start --------------------------------------------------------------------------

void CtrResult::Awake() {
    auto* manager = PlayManager::Instance();
    if (manager) CountResultGame(*manager);

    // The ribbon, buttons and coins start at scale 0, out of sight, and the sequence grows them to
    // 1 when their turn comes.
    SetScale(objRibon, 0);
    SetScale(buttonHome, 0);
    SetScale(buttonPlay, 0);
    SetScale(buttonReplay, 0);
    SetScale(coinObject, 0);
    // After a puzzle game "play again" is the one way on: a replay from the stored score and stars
    // is the brick-breaker's (the start panel offers it to puzzle games, for a watched advert).
    brickBreaker = manager && manager->playedMode == SavedMode::BrickBreaker;
    if (GameObject* replay = buttonReplay.Get()) replay->SetActive(brickBreaker);
    if (GameObject* home = buttonHome.Get(); home && !brickBreaker) home->transform().anchoredPosition.x = 0;
    // Starts transparent because LevelUp fades it from here to 1 and back.
    if (Text* label = levelupText.Get()) label->color.a = 0;

    // Only brick-breaker games give experience: after any other game a bar would stand still.
    if (Slider* bar = slideExpBar.Get()) {
        bar->SetValueWithoutNotify(ExpShare());
        bar->gameObject().SetActive(brickBreaker);
    }
    if (GameObject* hint = expHint.Get()) hint->SetActive(!brickBreaker);
    if (Text* level = textLv.Get()) level->text = std::to_string(GameData::PlayerLevel());

    // The game that ended decides the best score it is measured against and what a later resume
    // starts; its stars are shown after its own word ("Stars", "Turn").
    bestScore = brickBreaker ? GameData::BestScoreBreaker() : GameData::BestScore();
    score = manager ? manager->score : 0;
    GameData::SetScore(score);
    stars = manager ? manager->stars : 0;
    GameData::SetStars(stars);
    GameData::SetSave_Mode(manager ? manager->playedMode : std::string(SavedMode::Puzzle));

    if (Text* turn = textTurn.Get())
        turn->text = Format(tr("{0} {1}"), {tr(manager ? manager->starsCaption : "Stars"), std::to_string(stars)});
    if (Text* best = textBestScore.Get()) best->text = Utility::ChangeThousandsSeparator(bestScore);
    if (Text* text = textScore.Get()) text->text = "0";
}

void CtrResult::OnEnable() {
    AdsFacade& ads = PlatformLinks::Facade();
    rewardedCompleted = ads.RewardedCompleted.Subscribe(this, [this] {
        spdlog::info("Rewarded ad has completed. The user should be rewarded now.");
        Replay();
    });
    rewardedSkipped = ads.RewardedSkipped.Subscribe(this, [this] {
        spdlog::info("Rewarded ad was skipped. The user should NOT be rewarded.");
        Replay();
    });
    // The close of the interstitial shown by ClickReplay arrives here.
    interstitialCompleted = ads.InterstitialCompleted.Subscribe(this, [this] {
        spdlog::info("Interstitial ad has been closed.");
        Replay();
    });
}

void CtrResult::OnDisable() {
    // The handlers capture this object, so they stay connected only while it is enabled.
    rewardedCompleted.Disconnect();
    rewardedSkipped.Disconnect();
    interstitialCompleted.Disconnect();
}

void CtrResult::Start() {
    CurrencyDisplay::Hide();
    gameObject().SetActive(true);
    // Started ahead of the check below, so the result plays even when there is no GameManager to
    // record the game.
    StartSequence(ResultRoutine());

    auto* games = GameManager::Instance();
    if (!games) return;
    games->playtime_end = static_cast<int>(Time::time());
    // Adds this stretch to the running total. The end is cut to whole seconds: a game begun at 40
    // and ended at 95.8 adds 95 - 40 = 55.
    games->playtime += games->playtime_end - games->playtime_begin;
    auto* manager = PlayManager::Instance();
    games->Record_level_play(0, manager ? manager->counters.countPlay : 0, games->playtime, "gameover", stars, score,
                             games->continue_no, 0);
}

void CtrResult::Update() {
    // Escape waits for the sequence to finish, because a new best score and the awards are stored
    // in the course of it; leaving earlier could lose them.
    if (!showing && Input::GetKeyDown("Escape")) Click_Home();
}

// --- the result sequence -------------------------------------------------------------------------

Sequence CtrResult::ResultRoutine() {
    showing = true;
    // The score counts up from 0 (a count that starts at the score would show no count at all).
    scoreCount.Start(*this, textScore, 0, score, CountSeconds);
    while (scoreCount.Step()) co_await NextFrame();

    auto* sound = SoundManager::Instance();
    // An equal score is no new best: with a best of 500, 500 gets no ribbon and 501 does.
    if (bestScore < score) {
        if (sound) sound->PlayEffectLoop(SoundList::sound_result_sfx_score);
        if (auto* manager = PlayManager::Instance()) manager->CameraSoundLoop();
        if (GameObject* ribbon = objRibon.Get()) ribbon->SetActive(true);
        if (sound) sound->PlayEffect(SoundList::sound_gameover_sfx_newhighscore);
        ScaleTo(objRibon, 1, 0.35f, Ease::OutBack);
        co_await Wait(0.2f);

        // The best score's text runs from the old best up to the new one, so the field must keep
        // the old value until this count is done.
        bestCount.Start(*this, textBestScore, bestScore, score, CountSeconds);
        while (bestCount.Step()) co_await NextFrame();
        bestScore = score;
        // Each kind of game has its own best score; the stars are stored beside the best only for
        // the others, not for the brick-breaker.
        if (brickBreaker) {
            GameData::SetBestScoreBreaker(score);
        } else {
            GameData::SetBestScore(score);
            GameData::SetBestStars(stars);
        }
        GameServices& services = PlatformLinks::Games();
        if (services.IsInitialized()) services.ReportScore(Leaderboard(), score);
    }
    if (sound) sound->StopEffectLoop();

    auto* manager = PlayManager::Instance();
    if (manager && brickBreaker) {
        const ResultAwards awards = AwardsFor(score, stars, manager->counters.countLuckyBonus, manager->counters.countAllClear);
        // Raised before GetExp, which without a bar can finish inside the call and clear it.
        // Raised afterwards, the flag would stay up and the wait below would never end.
        isExpAnimation = true;
        GetExp(awards.experience);
        GetCoin(awards.coins);
    } else {
        isExpAnimation = false;
    }
    // Covers the whole run of the bar, with every level gained on the way.
    co_await WaitWhile([this] { return isExpAnimation; });
    co_await Wait(0.2f);

    ScaleTo(buttonHome, 1, 0.25f, Ease::OutCubic);
    co_await Wait(0.1f);
    ScaleTo(buttonPlay, 1, 0.25f, Ease::OutCubic);
    ScaleTo(buttonReplay, 1, 0.25f, Ease::OutCubic);
    showing = false;
}

// --- awards --------------------------------------------------------------------------------------

void CtrResult::GetCoin(int value) {
    // The text shows what this game earned, while the stored balance grows by that amount.
    if (Text* text = textCoin.Get()) text->text = Utility::ChangeThousandsSeparator(value);
    GameData::SetCoin(GameData::Coin() + value);
    ScaleTo(coinObject, 1, 0.2f, Ease::OutBack);
}

// Moves the bar to the new experience, one level at a time. When the sum reaches the maximum, the
// bar fills, LevelUp empties it, and the method calls itself with the rest. With 80 of 100 and 50
// more, the sum is 130: one level is gained and 30 go on to the next, measured against the maximum
// read anew.
void CtrResult::GetExp(float addexp) {
    spdlog::info("addexp : {}", addexp);
    // A call made while the bar is moving is dropped, not queued.
    if (sliderAnim) return;
    sliderAnim = true;
    Slider* bar = slideExpBar.Get();
    const float maxExp = GameData::PlayerMaxExp();
    const float e = GameData::PlayerExp() + addexp;
    // The tween may outlive the screen; the Ref then yields null and the callbacks do nothing.
    Ref<CtrResult> self(this);
    if (e >= maxExp) {
        const float rest = e - maxExp;
        auto levelUp = [self, rest] {
            CtrResult* result = self.Get();
            if (!result) return;
            // Lowered before the call with the rest, which would otherwise be dropped by the check
            // at the top.
            result->sliderAnim = false;
            result->LevelUp();
            // When the maximum is hit exactly there is no second run, so the wait in ResultRoutine
            // is released here.
            if (rest != 0)
                result->GetExp(rest);
            else
                result->isExpAnimation = false;
        };
        if (bar)
            UiTween::SliderValue(bar, 1, 0.5f).SetEase(Ease::Linear).OnComplete(levelUp);
        else
            levelUp();
        return;
    }
    auto done = [self] {
        if (CtrResult* result = self.Get()) {
            result->isExpAnimation = false;
            result->sliderAnim = false;
        }
    };
    if (bar)
        UiTween::SliderValue(bar, e / maxExp, 0.5f).SetEase(Ease::Linear).OnComplete(done);
    // Stored as soon as the tween starts; the bar only follows the value. Without a bar, done is
    // called directly in place of the tween's end.
    GameData::SetPlayerExp(GameData::PlayerExp() + addexp);
    if (!bar) done();
}

void CtrResult::LevelUp() {
    PlaySoundEffect(SoundList::sound_result_sfx_levelup);
    // The blinking repeats without end, so it must start only once. The first level gained
    // activates the label, and any further one finds it active and leaves it alone.
    if (Text* label = levelupText.Get(); label && !label->gameObject().activeSelf()) {
        label->gameObject().SetActive(true);
        UiTween::Fade(label, 1, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }
    GameData::SetPlayerLevel(GameData::PlayerLevel() + 1);
    GameData::SetPlayerExp(0);
    if (Slider* bar = slideExpBar.Get()) {
        // This has to happen before GetExp starts the run for the rest, as it would stop that
        // tween too.
        KillTweens(bar);
        bar->SetValueWithoutNotify(0);
    }
    if (Text* level = textLv.Get()) level->text = std::to_string(GameData::PlayerLevel());
}

// --- buttons -------------------------------------------------------------------------------------

void CtrResult::Click_Home() {
    if (auto* manager = PlayManager::Instance()) {
        manager->SetIsTouch(false);
        PlaySoundEffect(SoundList::sound_common_btn_in);
        manager->LoadScene(Data::scene_home);
    }
}

void CtrResult::Click_Play() {
    if (auto* manager = PlayManager::Instance()) {
        manager->SetIsTouch(false);
        PlaySoundEffect(SoundList::sound_common_btn_in);
        manager->LoadScene(Data::scene_play);
    }
}

void CtrResult::ClickReplay() {
    // Further presses are ignored while an advert is awaited or the scene is already being left.
    if (waitingInterstitial || leaving) return;
    if (auto* manager = PlayManager::Instance()) manager->SetIsTouch(false);
    AdsFacade& ads = PlatformLinks::Facade();
    if (!ads.IsInterstitialReady()) {
        Replay();
        return;
    }
    // The flag and the give-up sequence are in place before the advert is asked for. If the
    // closing event is raised within ShowInterstitial, Replay finds both and can clear the one and
    // stop the other.
    waitingInterstitial = true;
    interstitialGiveUp = StartSequence(InterstitialGiveUp([this] {
        // If Replay has already run, the flag is down and a late give-up does nothing.
        if (waitingInterstitial) Replay();
    }));
    // Raises InterstitialCompleted when the advert closes, or at once when it cannot be shown.
    ads.ShowInterstitial();
}

void CtrResult::Replay() {
    if (leaving) return;
    // Nothing here lowers this again, so when an advert event and the give-up both arrive, only
    // the first loads the scene.
    leaving = true;
    waitingInterstitial = false;
    StopSequence(interstitialGiveUp);
    auto* manager = PlayManager::Instance();
    if (!manager) return;
    // A puzzle game starts afresh; it never starts again from the stored score and stars here, or
    // every replay would add the last total again.
    manager->isSaveGameStart = brickBreaker;
    manager->LoadScene(Data::scene_play);
}

std::string_view CtrResult::Leaderboard() const {
    // Chosen by the same flag as the stored best score, so reporting and showing use the same
    // board.
    return brickBreaker ? GameServices::kHighScoresBreaker : GameServices::kHighScores;
}

void CtrResult::ShowLeaderBoard_High_Scores() {
    GameServices& services = PlatformLinks::Games();
    if (services.IsInitialized())
        services.ShowLeaderboardScreen(Leaderboard());
    else
        services.Initialize();
}

}  // namespace quillet
