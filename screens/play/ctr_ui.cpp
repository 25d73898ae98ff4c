#include "screens/play/ctr_ui.h"

#include "core/contract/hosted_game.h"
#include "core/hosting/game_announcer.h"
#include "core/hosting/game_host.h"
#include "core/state/counter_limits.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/set_shown.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/services/game_services.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/common/leaderboard_link.h"
#include "screens/common/rank_text.h"
#include "screens/overlay/currency_display.h"
#include "screens/play/game_camera.h"
#include "screens/play/popup_continue.h"
#include "screens/play/popup_hint.h"
#include "screens/play/popup_pause.h"
#include "shell/flow/finished_game.h"
#include "shell/flow/play_manager.h"
#include "shell/services/game_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace quillet {

// Picks the view size from canvas width divided by height; a narrower canvas gets a larger view.
// For example 1080 by 2400 is 0.45 and gives 7.8, 1080 by 2160 is 0.5 and gives 7.2, 1080 by 1920
// is about 0.56 and gives 6.4.
float CtrUI::CameraSizeFor(float r) {
    if (r < 0.47f) return 7.8f;
    if (r > 0.47f && r < 0.48f) return 7.6f;
    if (r > 0.48f && r < 0.495f) return 7.4f;
    if (r > 0.495f && r < 0.55f) return 7.2f;
    return 6.4f;
}

// --- lifecycle -----------------------------------------------------------------------------------

void CtrUI::Awake() {
    RecordInstance();
    if (PopupPause* pause = _PopupPause.Get()) pause->UIReset();
    if (PopupContinue* popup = _PopupContinue.Get()) popup->UIReset();
    if (GameObject* returnBall = btnReturnBall.Get()) returnBall->SetActive(false);
    SetResolutionScreen();
}

void CtrUI::OnEnable() {
    if (PopupContinue* popup = _PopupContinue.Get()) popup->Close();
    if (PopupPause* pause = _PopupPause.Get()) pause->Close();
    ShowRank();
}

void CtrUI::Start() {
    CtrBase::Start();
    // The game shows its own stars and the top bar the puzzle tokens: the overlay's counters (the
    // shop's coins and gems) would sit on the top bar.
    CurrencyDisplay::Hide();
    if (GameHost* gameHost = host.Get()) {
        // Subscribed before the first bind below. The handler fetches the host again, because the
        // reference may have emptied by the time the event comes.
        currentGameChanged = gameHost->CurrentGameChanged.Subscribe(this, [this] {
            if (GameHost* h = host.Get()) BindGame(h->CurrentGame());
        });
        BindGame(gameHost->CurrentGame());
    } else {
        // Without a host, the game already set on this component is used and no change is listened
        // for.
        BindGame(game.Get());
    }
    focusChanged = Input::focusChanged.Subscribe(this, [this](bool focused) {
        // Only the loss of focus acts. Gaining it back leaves the pause popup open for the player
        // to close.
        if (!focused) RequestPause();
    });
    wentToBackground = Input::wentToBackground.Subscribe(this, [this](bool background) {
        if (background) RequestPause();
    });
}

void CtrUI::OnDestroy() {
    ForgetInstance();
}

void CtrUI::Update() {
    // The window may change shape at any time; refit when the canvas did.
    const Rect canvas = World::Current().canvasRect;
    if (canvas.width != fittedCanvas.x || canvas.height != fittedCanvas.y) SetResolutionScreen();

    if (scoreAnim) {
        const auto span = static_cast<double>(scoreTo) - static_cast<double>(scoreFrom);
        const int shown = scoreFrom + static_cast<int>(std::lround(span * scoreShare));
        if (shown != shownScore) {
            shownScore = shown;
            if (Text* text = textScore.Get()) text->text = Utility::ChangeThousandsSeparator(shown);
        }
    }

    // The back key closes the hint or the pause popup, else puts a held piece back (the game takes
    // it), else opens the pause; a game that read it first has used it up.
    PopupPause* pause = _PopupPause.Get();
    if (PopupHint* hint = _PopupHint.Get(); hint && hint->isOn) {
        if (Input::UseKeyDown("Escape")) hint->Close();
    } else if (pause && pause->isOn) {
        if (Input::UseKeyDown("Escape")) pause->Close();
    } else if (const HostedGame* hosted = game.Get(); !(hosted && hosted->HoldsPiece())) {
        if (Input::UseKeyDown("Escape")) RequestPause();
    }
    // A controller's Start button, and a controller that went away: pause, never resume.
    if (Input::GetKeyDown("Pause")) RequestPause();
}

// --- camera, rank, score -------------------------------------------------------------------------

void CtrUI::SetResolutionScreen() {
    const Rect canvas = World::Current().canvasRect;
    // Recorded before the height test, so a canvas without height is not tried again on every
    // frame; the next change of size triggers a new fit. The test itself prevents a division by
    // zero.
    fittedCanvas = {canvas.width, canvas.height};
    if (canvas.height <= 0) return;
    if (GameCamera* camera = mainCamera.Get()) camera->SetOrthographicSize(CameraSizeFor(canvas.width / canvas.height));
}

// The hosted game's own board: a game of another scale than the puzzles has its rank there.
void CtrUI::ShowRank() {
    const HostedGame* hosted = game.Get();
    const int rank = hosted ? PlayerRank(hosted->Leaderboard(), hosted->BestScore()) : PlayerRank();
    if (Text* text = textRank.Get()) text->text = RankText(rank);
}

void CtrUI::ShowLeaderBoard_High_Scores() {
    if (const HostedGame* hosted = game.Get())
        OpenLeaderboardWithBestScore(hosted->Leaderboard(), hosted->BestScore());
    else
        OpenHighScoresWithBestScore();
    ShowRank();
}

void CtrUI::AddScore(int num) {
    auto* manager = PlayManager::Instance();
    if (!manager) return;
    const int before = manager->score;
    manager->score = SaturatingAdd(before, num);  // a stored score near the top stops there
    StopSequence(scoreSequence);
    scoreSequence = StartSequence(ScoreCountUp(before, manager->score));
}

void CtrUI::SetScore(int score) {
    StopSequence(scoreSequence);
    // Keeps Update from writing a counted value over the score set here.
    scoreAnim = false;
    shownScore = score;
    if (Text* text = textScore.Get()) text->text = Utility::ChangeThousandsSeparator(score);
}

Sequence CtrUI::ScoreCountUp(int from, int to) {
    KillTweens(this);
    scoreAnim = true;
    scoreFrom = from;
    scoreTo = to;
    scoreShare = 0;
    Tween::Value(this, 0.0f, 1.0f, ScoreCountSeconds, [this](float value) { scoreShare = value; })
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { scoreAnim = false; });
    co_await WaitWhile([this] { return scoreAnim; });
    if (Text* text = textScore.Get()) text->text = Utility::ChangeThousandsSeparator(to);
    shownScore = to;
}

// --- popups --------------------------------------------------------------------------------------

void CtrUI::Click_Pause() {
    PlaySoundEffect(SoundList::sound_common_btn_in);
    RequestPause();
}

void CtrUI::Click_Continue() {
    PlaySoundEffect(SoundList::sound_common_btn_in);
    if (PopupContinue* popup = _PopupContinue.Get()) {
        // The popup gets the current game before it opens, as the bound game may have changed
        // since the last time.
        popup->game = game;
        popup->Open();
    }
}

void CtrUI::RequestPause() {
    auto* manager = PlayManager::Instance();
    // No pause popup may open while the manager is changing scenes.
    if (manager && manager->isLoadScene) return;
    PopupPause* pause = _PopupPause.Get();
    if (!pause) return;
    pause->Open();
}

void CtrUI::BindGame(HostedGame* hosted) {
    game = hosted;
    if (GameAnnouncer* announcer = GetComponent<GameAnnouncer>()) announcer->Follow(hosted);
    gameOver.Disconnect();
    gameContinue.Disconnect();
    if (!hosted) return;
    gameOver = hosted->GameOver.Subscribe(this, [this] { OnGameOver(); });
    gameContinue = hosted->GameContinue.Subscribe(this, [this] { OnGameContinue(); });
    // A locked game is only looked at: the game the session counts stays the one played.
    if (auto* manager = PlayManager::Instance(); manager && !hosted->IsFrozen()) manager->playedGameId = hosted->GameId();
    // The theme list is the game's played last, which a locked game never is: no picker over it.
    SetShown(themePalette, !hosted->IsFrozen());
    SetShown(tokens, hosted->Mode() == GameMode::Puzzle);
    ShowRank();
    // Every game board keeps its score counter and layout space under the same names.
    if (GameObject* score = hosted->gameObject().Find("Board/Hud/Score/Value")) textScore = score->GetComponent<Text>();
    if (GameCamera* camera = mainCamera.Get()) {
        camera->board = hosted->gameObject().Find("Board");
        camera->Apply();
    }
    if (PopupHint* hint = _PopupHint.Get()) hint->ShowFirstTime(*hosted);
    // Each game has a track of its own, unless the player chose one.
    if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayGameMusic();
}

void CtrUI::OnGameOver() {
    if (PopupPause* pause = _PopupPause.Get(); pause && pause->isOn) pause->Close();
    HostedGame* hosted = game.Get();
    if (!hosted) return;
    // A game that ends on its host's panel never reaches the continue popup or the result screen: it
    // is counted here, once (it raises its game over once per game).
    if (!hosted->EndsOnResult()) {
        CountPanelGame(hosted->GameId(), hosted->Score());
        return;
    }
    if (PopupContinue* popup = _PopupContinue.Get()) {
        popup->game = hosted;
        popup->Open();
    }
}

void CtrUI::OnGameContinue() {
    if (PopupContinue* popup = _PopupContinue.Get()) popup->Close();
}

// --- brick-breaker counters ----------------------------------------------------------------------

void CtrUI::SetTurn(int num) {
    if (Text* text = textTurn.Get()) text->text = std::to_string(num);
}

void CtrUI::SetBallCount(int ballCount) {
    if (Text* text = textBallCount.Get()) text->text = fmt::format("x{}", ballCount);
}

void CtrUI::SetReturnBallButton(bool value) {
    GameObject* button = btnReturnBall.Get();
    if (!button) return;
    // A grow tween still running would scale the button up again after it was hidden. Hiding only
    // sets the scale to 0 and leaves the object active, ready for the next grow.
    KillTweens(button);
    if (value) {
        button->SetActive(true);
        UiTween::Scale(button, 1.0f, 0.1f).SetEase(Ease::OutCubic);
    } else {
        button->transform().localScale = {0, 0};
    }
}

void CtrUI::AllClear() {
    if (auto* manager = PlayManager::Instance()) ++manager->counters.countAllClear;
}

void CtrUI::LuckyBonus() {
    if (lucky) return;
    lucky = true;
    if (auto* manager = PlayManager::Instance()) ++manager->counters.countLuckyBonus;
}

void CtrUI::NextTurnReady() { lucky = false; }

}  // namespace quillet
