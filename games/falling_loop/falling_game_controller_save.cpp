// Saving and restoring a falling game.
#include "core/bricks/numbered_brick.h"
#include "core/state/stored_field.h"
#include "core/state/user_progress.h"
#include "games/falling_loop/falling_game_controller.h"
#include "games/falling_loop/restored_falling_game.h"

namespace quillet {

// Cell (x, y) goes to index x * rows + y, so with 6 rows cell (2, 3) is stored at 15. Cells
// without a brick keep the 0 from assign, and a floor's number is 0 as well, so the two look the
// same in the store.
void FallingGameController::SaveGame() {
    if (!gameState) return;
    const int rows = bricksCount.y;
    savedField.assign(static_cast<std::size_t>(Columns) * static_cast<std::size_t>(rows), 0);
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (const NumberedBrick* brick = field.Get({x, y}))
                savedField[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)] =
                    brick->Number();
    gameState->SetField(savedField);
    gameState->SetCurrentBrick(currentBrick);
    gameState->SetNextBrick(NextNumber());
    UserProgress::Current().SaveGameState(GameId());
}

// Needs an existing gameState and a cleared field. A refused state returns false before anything
// is spawned, so the caller can set up a new game on an untouched field.
bool FallingGameController::LoadGame() {
    const RestoredFallingGame restored = CheckRestoredFallingGame(*gameState, bricksCount, Rules());
    if (restored.outcome != RestoredFallingGame::Outcome::Restore) {
        WarnNewGameInstead(GameId(), *gameState, restored.reason);
        return false;
    }

    const int rows = bricksCount.y;
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < rows; ++y) {
            const int number =
                restored.field[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)];
            if (number > 0) Spawn({x, y}, number);
        }
    // The stored format has no column state: a floor is recognised by the bricks resting above it.
    for (int x = 0; x < Columns; ++x) {
        const bool raised = restored.floors[static_cast<std::size_t>(x)];
        // Row 0 of a raised column is free here, because the check reports a floor just where the
        // stored bottom cell is empty.
        if (raised) Spawn({x, 0}, FallingRuleSet::FloorNumber);
        isUpLine[static_cast<std::size_t>(x)] = raised;
        ShowColumnButton(x, raised);
    }

    currentBrick = restored.currentBrick;
    if (restored.spawnCurrent) Spawn(currentBrick, Rules().DrawNumber(UserProgress::Current().Stars()));
    if (restored.drawNextNumber) {
        SpawnNextBrick();
    } else if (nextBrick) {
        nextBrick->SetNumber(restored.nextNumber);
        nextBrick->SetColorIndex(Rules().ColorIndexFor(restored.nextNumber));
    }
    // Freshly drawn numbers are stored at once; otherwise loading again would draw different ones.
    if (restored.spawnCurrent || restored.drawNextNumber) SaveGame();
    return true;
}

}  // namespace quillet
