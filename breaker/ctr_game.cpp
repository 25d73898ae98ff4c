/*
 * Runs a game as a chain of sequences that share the turn counters and isLock. Awake picks the
 * starting state (resumed, stored or new), Start hands it to the launcher, the rocket meter and
 * the combo display, and StartRoutine places the rows and unlocks. NextTurn then pays the turn's
 * points and steps the rows, and NextTurnMoveEnd closes the turn, unlocks and stores the game.
 * After a game over, Continue leads through the player back into NextTurnMoveEnd, so a continued
 * game unlocks and is stored by the same code as a normal turn.
 */
#include "breaker/ctr_game.h"

#include "breaker/breaker_layout.h"
#include "breaker/breaker_scene.h"
#include "breaker/breaker_ui_port.h"
#include "breaker/button_rocket.h"
#include "breaker/combo_effect_text.h"
#include "breaker/ctr_block.h"
#include "breaker/player.h"
#include "breaker/restored_breaker.h"
#include "breaker/restored_breaker_game.h"
#include "core/state/counter_limits.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/game_services.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/flow/play_manager.h"
#include "shell/services/game_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

// isLock alone is not enough: input also stays closed before the first row, after a game over and
// while balls fly. A missing player counts as no balls in flight.
bool CtrGame::IsLock() const {
    const Player* player = Player::instance();
    return !isStart || (player && player->HasBallsInFlight()) || isGameOver || isLock || !AcceptsInput();
}

std::optional<HudColors> CtrGame::OwnHudColors() const { return BreakerHudColors(); }

void CtrGame::EndStoredGame() { PlayerPrefs::DeleteKey(SavedBreakerGame::Key); }

std::string_view CtrGame::Leaderboard() const { return GameServices::kHighScoresBreaker; }

int CtrGame::BestScore() const { return GameData::BestScoreBreaker(); }

int CtrGame::Score() const {
    auto* manager = PlayManager::Instance();
    return manager ? manager->score : 0;
}

void CtrGame::Awake() {
    RecordInstance();
    isLock = true;
    auto* manager = PlayManager::Instance();
    if (!manager) return;
    manager->ResetSessionCounters();
    manager->playedMode = SavedMode::BrickBreaker;
    manager->starsCaption = N_("Turn");
    const bool asked = manager->isSaveGameStart;
    // The request is used up here, so a later start does not take it for its own.
    manager->isSaveGameStart = false;
    const RestoredBreaker restored =
        CheckRestoredBreaker(asked, GameData::Save_Mode(), GameData::Save_Stars(), GameData::Save_Score());
    // The resume offer comes first, and the stored game is read only when there is none to resume.
    // A resumed game leaves restoredGame empty, so StartRoutine gives it a newly spawned row
    // instead of stored ones.
    if (restored.resume) {
        resumed = true;
        turnCount = restored.turn;
        manager->score = restored.score;
    } else if ((restoredGame = ReadSavedGame())) {
        turnCount = restoredGame->turn;
        manager->score = restoredGame->score;
        isContinue = restoredGame->continued;
        // SaveGame writes a run only while isAllClear is set, so a run of 0 restores the flag as
        // false.
        isAllClear = restoredGame->allClearRun > 0;
    } else {
        manager->score = 0;
    }
    // Comes last because continue_no is taken from isContinue, which a stored game may just have
    // set.
    StartAnalytics();
}

std::optional<SavedBreakerGame> CtrGame::ReadSavedGame() const {
    if (!PlayerPrefs::HasKey(SavedBreakerGame::Key)) return std::nullopt;
    RestoredBreakerGame stored = CheckRestoredBreakerGame(PlayerPrefs::GetString(SavedBreakerGame::Key));
    if (stored.usable) return std::move(stored.game);
    spdlog::warn("{}: a new game starts, {}", SavedBreakerGame::Key, stored.reason);
    // With the refused record gone, the next start finds no key and does not repeat the check and
    // the warning.
    PlayerPrefs::DeleteKey(SavedBreakerGame::Key);
    return std::nullopt;
}

// Called only from StartRoutine and NextTurnMoveEnd, where the turn is settled: turnScore is 0
// there, so the record has no field for unpaid points. An object that is absent leaves its fields
// at their defaults.
void CtrGame::SaveGame() const {
    SavedBreakerGame saved;
    saved.turn = turnCount;
    saved.score = Score();
    saved.continued = isContinue;
    if (const Player* player = Player::instance()) {
        saved.balls = player->ballMaxCount;
        saved.launcherX = player->nextPosition.x;
    }
    // A ready rocket is stored as a full meter, so one number covers both the ready and the
    // loading state.
    if (const ButtonRocket* rocket = ButtonRocket::instance())
        saved.rocket = rocket->isRocketReady ? breaker::RocketReloadTurns : static_cast<int>(rocket->reloadCount);
    // The run is held to the turn number: a run of 5 at turn 3 is stored as 3.
    if (const ComboEffectText* display = ComboEffectText::instance(); display && isAllClear)
        saved.allClearRun = std::min(display->allClearCount, turnCount);
    if (const CtrBlock* rows = CtrBlock::instance()) saved.rows = rows->SavedRows();
    PlayerPrefs::SetString(SavedBreakerGame::Key, WriteRecord(saved));
}

void CtrGame::StartAnalytics() const {
    auto* games = GameManager::Instance();
    if (!games) return;
    games->playtime = 0;
    games->playtime_begin = static_cast<int>(Time::time());
    games->continue_no = isContinue ? 1 : 0;
}

void CtrGame::Start() {
    auto* manager = PlayManager::Instance();
    if (BreakerUiPort* ui = BreakerUi(uiPort)) {
        ui->SetTurn(turnCount);
        ui->SetScore(manager ? manager->score : 0);
    }
    // A stored game brings its own ball count and launcher position. Otherwise the turn sets the
    // count: a game resumed at turn 12 gets 12 balls, a new one gets 1.
    if (Player* player = Player::instance())
        restoredGame ? player->SetData(restoredGame->balls, restoredGame->launcherX) : player->SetData(turnCount);
    // A resumed game's meter starts at its turn: ready at once from turn 25.
    if (ButtonRocket* rocket = ButtonRocket::instance(); rocket && (resumed || restoredGame))
        rocket->SetReloadCount(restoredGame ? restoredGame->rocket : turnCount);
    if (ComboEffectText* display = ComboEffectText::instance(); display && restoredGame)
        display->allClearCount = restoredGame->allClearRun;
    StartSequence(StartRoutine());
}

void CtrGame::OnDestroy() {
    ForgetInstance();
}

Sequence CtrGame::StartRoutine() {
    // A stored game's rows are there at once; a new game's first row comes after the delay.
    CtrBlock* rows = CtrBlock::instance();
    if (rows && restoredGame) rows->RestoreRows(restoredGame->rows);
    co_await Wait(breaker::FirstRowDelay);
    // The instance is looked up again because the rows object may have gone during the wait.
    if ((rows = CtrBlock::instance()) && !restoredGame) rows->SpwanBlock(0, turnCount);
    // Dropped only after its last test above; clearing it earlier would spawn a new row on top of
    // the restored ones.
    restoredGame.reset();
    isStart = true;
    isLock = false;
    if (Player* player = Player::instance()) player->ShowAim(true);
    // Stored after the rows are in place, so leaving before the first shot keeps them.
    SaveGame();
}

void CtrGame::NextTurn() { StartSequence(NextTurnRoutine()); }

// Pays the finished turn and starts the row step. isLock stays set when this ends; NextTurnMoveEnd
// clears it.
Sequence CtrGame::NextTurnRoutine() {
    isLock = true;
    ++turnCount;
    BreakerUiPort* ui = BreakerUi(uiPort);
    if (ui) {
        ui->SetTurn(turnCount);
        // The points go either through the port or straight into the manager, not both, and
        // turnScore is cleared next so they are paid once.
        ui->AddScore(turnScore);
    } else if (auto* manager = PlayManager::Instance()) {
        manager->score = SaturatingAdd(manager->score, turnScore);
    }
    turnScore = 0;
    co_await Wait(breaker::ScoreDelay);
    if (CtrBlock* rows = CtrBlock::instance()) rows->NextTurn(breaker::RowStepSeconds);
}

void CtrGame::NextTurnMoveEnd() {
    // After a game over this must neither unlock nor store, or the record that GameOver removed
    // would come back. A continue clears isGameOver before it calls this.
    if (isGameOver) return;
    // An all-clear in this turn doubles the next one's bonus; a turn without one ends the run.
    ComboEffectText* display = ComboEffectText::instance();
    if (display && display->isAllClear) {
        isAllClear = true;
        // The display's flag is consumed here, so one all-clear counts for one turn change only.
        display->isAllClear = false;
    } else {
        if (display) display->allClearCount = 0;
        isAllClear = false;
    }
    if (BreakerUiPort* ui = BreakerUi(uiPort)) ui->NextTurnReady();
    if (ButtonRocket* rocket = ButtonRocket::instance()) rocket->CheckRocketCoolTime();
    comboCount = 0;
    // A continue arrives here without passing NextTurnRoutine, so the turn's points are cleared
    // here as well.
    turnScore = 0;
    isLock = false;
    if (Player* player = Player::instance()) player->ShowAim(true);
    SaveGame();
}

void CtrGame::GameOver() {
    // A second call while the game is over must not raise the popup or load the result again.
    if (isGameOver) return;
    spdlog::info("GameOver");
    isGameOver = true;
    // The game ends here: the next start is a new game, whatever the player answers the popup.
    EndStoredGame();
    auto* manager = PlayManager::Instance();
    if (manager) manager->stars = turnCount;
    if (auto* sound = SoundManager::Instance()) sound->PauseBGM();
    // The first game over offers the continue; one after a continue goes straight to the result
    // scene.
    if (!isContinue) {
        RaiseGameOver();
    } else if (manager) {
        manager->LoadScene(Data::scene_result);
    }
}

bool CtrGame::Continue() {
    if (!CanContinue()) return false;
    // Set before the wait in ContinueRoutine, so a second call in that time fails CanContinue.
    // isGameOver stays set until the player's ReadyRoutine clears it, which keeps input locked
    // meanwhile.
    isContinue = true;
    if (auto* games = GameManager::Instance()) ++games->continue_no;
    if (auto* sound = SoundManager::Instance()) sound->ResumeBGM();
    RaiseGameContinue();  // the host closes its popup
    StartSequence(ContinueRoutine());
    return true;
}

Sequence CtrGame::ContinueRoutine() {
    co_await Wait(0.1f);
    // The rows go first: ContinuePlayer ends in NextTurnMoveEnd, which stores the rows as they are
    // then.
    if (CtrBlock* rows = CtrBlock::instance()) rows->DestroyContinueBlock();
    if (Player* player = Player::instance()) player->ContinuePlayer();
}

void CtrGame::AddCombo() {
    if (comboCount < MaxCombo) ++comboCount;
    if (auto* manager = PlayManager::Instance())
        manager->counters.countHighestCombo = std::max(manager->counters.countHighestCombo, comboCount);
}

// With MaxShotSounds timers running, a further shot is silent; its sound is dropped, not queued.
void CtrGame::ShotSound() {
    if (shotSoundCount >= MaxShotSounds) return;
    // Each sound counts until its clip has played; timers, not sequences: a volley allocates nothing.
    shotSoundLeft[static_cast<std::size_t>(shotSoundCount)] = ShotSoundSeconds;
    ++shotSoundCount;
    PlaySoundEffect(SoundList::sound_play_sfx_ball);
}

void CtrGame::Update() {
    const float dt = Time::deltaTime();
    // An ended timer is replaced by the last one, and i stays put so the moved timer is also
    // counted down this frame. With 0.01, 0.05 and 0.10 left and dt 0.02, slot 0 ends and takes
    // 0.10, which drops to 0.08; slot 1 drops to 0.03 and two remain.
    for (int i = 0; i < shotSoundCount;) {
        float& left = shotSoundLeft[static_cast<std::size_t>(i)];
        left -= dt;
        if (left > 0) {
            ++i;
            continue;
        }
        left = shotSoundLeft[static_cast<std::size_t>(--shotSoundCount)];
    }
}

}  // namespace quillet
