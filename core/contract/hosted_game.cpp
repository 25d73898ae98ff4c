/*
 * Supplies the default behaviour shared by hosted games: the object's name keys the saved state, a
 * frozen game leaves the progress record alone, and a latch passes one game over until a continue
 * or new game clears it.
 */
#include "core/contract/hosted_game.h"

#include "core/contract/pause_reasons.h"
#include "core/state/user_progress.h"
#include "platform/engine/game_object.h"
#include "platform/services/game_services.h"
#include "profile/game_data.h"

namespace quillet {

const std::string& HostedGame::GameId() const { return gameObject().name(); }

std::string HostedGame::GameIdOf(const GameObject& object) {
    if (const auto* game = object.GetComponentInParent<HostedGame>()) return game->GameId();
    return UserProgress::Current().CurrentGameId();
}

void HostedGame::BecomeCurrentGame() {
    if (!frozen) UserProgress::Current().SetCurrentGameId(GameId());
}

std::string_view HostedGame::Leaderboard() const { return GameServices::kHighScores; }

int HostedGame::BestScore() const { return GameData::BestScore(); }

void HostedGame::EndStoredGame() {
    if (!frozen) EndStoredPuzzleGame(GameId());
}

void HostedGame::EndStoredPuzzleGame(const std::string& gameId) {
    auto& progress = UserProgress::Current();
    // With no stored state for this id there is nothing to mark, yet the progress record is still
    // saved below.
    if (auto state = progress.GetGameState<GameState>(gameId)) {
        state->SetIsGameOver(true);
        progress.SaveGameState(gameId);
    }
    progress.Save();
}

bool HostedGame::AcceptsInput() const { return !frozen && !IsGameOver() && !PauseReasons::AnyHeld(); }

void HostedGame::RaiseGameOver() {
    if (gameOverRaised) return;
    // Set before the event goes out, so a handler that leads back here returns early and the count
    // rises once.
    gameOverRaised = true;
    ++gameOverCount;
    GameOver.Emit();
}

void HostedGame::RaiseGameContinue() {
    // Cleared before the event, so a game over raised from a handler is announced again.
    gameOverRaised = false;
    GameContinue.Emit();
}

}  // namespace quillet
