// The step back of a falling game: the field, the falling brick at the top and the next number as
// they were stored when the last brick was brought.
#include "games/falling_loop/falling_game_controller.h"
#include "games/falling_loop/restored_falling_game.h"

#include <algorithm>

namespace quillet {

bool FallingGameController::IsAtRest() const {
    const bool settled = std::none_of(settling.begin(), settling.end(), [](const Ref<NumberedBrick>& brick) {
        return static_cast<bool>(brick);
    });
    return gameState && !resolving && !isAnimating && !isFalling && settled && PendingStars() == 0;
}

bool FallingGameController::RestoreStep(std::string_view stateText, const std::vector<int>&) {
    GameState2048Bricks stored;
    if (!stored.FromJson(stateText, GameId())) return false;
    // The state of a rest always holds its falling brick and next number: one drawn anew is no step back.
    const RestoredFallingGame checked = CheckRestoredFallingGame(stored, bricksCount, Rules());
    if (checked.outcome != RestoredFallingGame::Outcome::Restore || checked.spawnCurrent || checked.drawNextNumber)
        return false;
    ClearField();
    settling.clear();
    isFalling = false;
    isMoved = false;
    timeSinceMoveDown = 0;
    resolving = false;
    resolutionCoins = 0;
    SetIsAnimating(false);
    gameState->FromJson(stateText, GameId());
    LoadGame();
    resolutionScore = gameState->Score();
    OnScoreShown(resolutionScore);
    return true;
}

}  // namespace quillet
