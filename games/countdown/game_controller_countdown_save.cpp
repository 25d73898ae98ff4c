// Saving and restoring the count-down game.
#include "core/bricks/numbered_brick.h"
#include "core/state/user_progress.h"
#include "games/countdown/count_down_rules.h"
#include "games/countdown/game_controller_countdown.h"
#include "games/countdown/restored_count_down.h"

namespace quillet {

// Cell (x, y) is stored at x * rows + y, so with 8 rows cell (2, 3) is entry 19. LoadGame reads
// with the same formula, so the two must change together.
void GameController_CountDown::SaveGame() {
    if (!gameState) return;
    const int rows = bricksCount.y;
    // Every entry starts at 0, which marks an empty cell; a brick gone since the last save leaves
    // no old number behind.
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

// Returns false before it touches the field when the check does not call for a restore. The state
// must already be set, as it is read at once.
bool GameController_CountDown::LoadGame() {
    const RestoredCountDown restored = CheckRestoredCountDown(*gameState, bricksCount, StoredNumberCheck());
    if (restored.outcome != RestoredCountDown::Outcome::Restore) return false;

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
        if (raised) Spawn({x, 0}, CountDownRules::FloorNumber);
        // The floor brick, this flag and the column button describe one state and are set
        // together.
        isUpLine[static_cast<std::size_t>(x)] = raised;
        ShowColumnButton(x, raised);
    }

    currentBrick = restored.currentBrick;
    if (restored.spawnCurrent) Spawn(currentBrick, DrawNumber());
    if (restored.drawNextNumber) {
        SpawnNextBrick();
    } else if (nextBrick) {
        nextBrick->SetNumber(restored.nextNumber);
        nextBrick->SetColorIndex(ColorIndexOf(restored.nextNumber));
    }
    ResetLandingLineImages();
    // A number drawn here is not in the stored state yet; without this save, another load could
    // draw a different one.
    if (restored.spawnCurrent || restored.drawNextNumber) SaveGame();
    return true;
}

}  // namespace quillet
