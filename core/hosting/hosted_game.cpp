/*
 * Gives a hosted game its identifier, its test for taking input, and a game-over signal that is
 * raised once until a continue arms it again.
 */
#include "core/hosting/hosted_game.h"

#include "core/hosting/pause_reasons.h"
#include "platform/engine/game_object.h"

namespace quillet {

const std::string& HostedGame::GameId() const { return gameObject().name(); }

bool HostedGame::AcceptsInput() const { return !frozen && !IsGameOver() && !PauseReasons::AnyHeld(); }

void HostedGame::RaiseGameOver() {
    if (gameOverRaised) return;
    // Set before the event, so a listener that raises game over again stops at the test above.
    gameOverRaised = true;
    ++gameOverCount;
    GameOver.Emit();
}

void HostedGame::RaiseGameContinue() {
    gameOverRaised = false;
    GameContinue.Emit();
}

}  // namespace quillet
