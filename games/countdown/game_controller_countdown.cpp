/*
 * Ties the count-down game to the falling loop: the base controller runs the bricks, and these
 * overrides pass its events on to the session, the game manager, sound and haptics. The score is
 * mirrored into the session, while stars live in the user progress. Collected stars are paid after
 * a delay, so game over and destruction both flush the waiting awards.
 */
#include "games/countdown/game_controller_countdown.h"

#include "core/state/user_progress.h"
#include "games/countdown/count_down_rule_set.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/services/haptics.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

const FallingRuleSet& GameController_CountDown::Rules() const { return CountDownRuleSet::Instance(); }

void GameController_CountDown::Awake() {
    FallingGameController::Awake();
    RecordInstance();
}

void GameController_CountDown::OnDestroy() {
    // Awards still in their delay are paid before the base class tears down, or stars already
    // taken off the field would be lost.
    FlushStarAwards();
    ForgetInstance();
    FallingGameController::OnDestroy();
}

bool GameController_CountDown::StartOtherwise() {
    // The home screen's resume offer, after a watched advert: a new game that starts from the stored
    // stars and score of the last one.
    if (!sessionManager || !sessionManager->isSaveGameStart) return false;
    // Cleared before the start, so the offer serves one game and a later start does not reuse the
    // stored values.
    sessionManager->isSaveGameStart = false;
    StartNewGame(GameData::Save_Stars(), GameData::Save_Score());
    return true;
}

void GameController_CountDown::OnNewGame(int stars, int) {
    UserProgress::Current().SetStars(stars);
    if (auto* manager = GameManager::Instance()) {
        manager->playtime = 0;
        manager->playtime_begin = static_cast<int>(Time::time());
        manager->continue_no = 0;
    }
    ResetLandingLineImages();
}

void GameController_CountDown::OnScoreShown(int score) {
    if (sessionManager) sessionManager->score = score;
}

void GameController_CountDown::OnLanded(int column, int number) { _UpdtateShowLandingLineImage(column, number); }

void GameController_CountDown::FeelLanding() {
    if (!GameData::HapticOff()) Haptics::LightImpact();
}

void GameController_CountDown::OnPassesDone() { CheckNumberZero(); }

void GameController_CountDown::OnGameOverReached() { FlushStarAwards(); }

void GameController_CountDown::OnBrickDestroyed() {
    if (auto* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::sound_result_sfx_levelup);
}

int GameController_CountDown::Stars() const { return UserProgress::Current().Stars(); }

// --- continue ------------------------------------------------------------------------------------

void GameController_CountDown::ContinueGame() {
    if (!CanContinue()) return;
    // Row 0 is the bottom, so rows 0 to 2 stay: on a 5 × 8 field this clears up to 25 bricks and
    // keeps up to 15.
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 3; y < bricksCount.y; ++y) DestroyBrick({x, y});
    gameState->SetIsGameOver(false);
    BringBrickAfterContinue();
    if (auto* manager = GameManager::Instance()) ++manager->continue_no;
    // Saved after the game over is lifted and the next brick brought, so the stored game is the
    // continued one.
    SaveGame();
    UndoAtRest();
    RaiseGameContinue();
}

bool GameController_CountDown::Continue() {
    if (!CanContinue()) return false;
    ContinueGame();
    return true;
}

}  // namespace quillet
