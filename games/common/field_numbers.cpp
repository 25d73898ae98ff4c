/*
 * Turns a game's field into a flat list of brick numbers and back. Writing and restoring share one
 * index formula, so a layout returns to the cells it came from. The list carries no dimensions: it
 * has meaning only together with the field size it was written for.
 */
#include "games/common/field_numbers.h"

#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "core/state/game_state.h"
#include "core/state/stored_field.h"
#include "core/state/user_progress.h"

namespace quillet {

namespace {
// Column by column, y running fastest: with 5 rows, cell (3, 1) is entry 3 × 5 + 1 = 16.
std::size_t Index(Vector2Int cell, int rows) {
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(cell.y);
}
}  // namespace

void WriteFieldNumbers(const BaseGameController& game, std::vector<int>& layout) {
    const Vector2Int size = game.bricksCount;
    // Resets every entry, so a buffer reused between saves keeps no number from a cell emptied
    // since.
    layout.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (const NumberedBrick* brick = game.field.Get({x, y})) layout[Index({x, y}, size.y)] = brick->Number();
}

void SaveFieldNumbers(const BaseGameController& game, GameState& state, std::vector<int>& layout) {
    WriteFieldNumbers(game, layout);
    state.SetField(layout);
    UserProgress::Current().SaveGameState(game.GameId());
}

bool RestoreFieldNumbers(const BaseGameController& game, const GameState& state, bool (*acceptsCell)(int), int largest,
                         const std::function<void(Vector2Int cell, int number)>& place) {
    // The whole field is checked before the first `place` call, so a refused state puts no brick
    // on the field.
    const StoredField stored = CheckStoredField(state, game.bricksCount, acceptsCell, largest);
    if (!stored.usable) {
        WarnNewGameInstead(game.GameId(), state, stored.reason);
        return false;
    }
    for (int x = 0; x < game.bricksCount.x; ++x)
        for (int y = 0; y < game.bricksCount.y; ++y)
            if (const int number = stored.field[Index({x, y}, game.bricksCount.y)]; number > 0) place({x, y}, number);
    return true;
}

}  // namespace quillet
