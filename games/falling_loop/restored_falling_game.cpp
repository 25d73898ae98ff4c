#include "games/falling_loop/restored_falling_game.h"

#include "core/state/stored_field.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace quillet {

namespace {

std::size_t Index(Vector2Int cell, int rows) {
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(cell.y);
}

bool Inside(Vector2Int cell, Vector2Int size) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

}  // namespace

RestoredFallingGame CheckRestoredFallingGame(const GameState2048Bricks& state, Vector2Int bricksCount,
                                             const FallingRuleSet& rules) {
    RestoredFallingGame restored;
    const FallingRuleSet::NumberRule accepts = rules.StoredNumberRule();
    // Floors and star bricks are not restored: a star brick was waiting to be collected, a floor is
    // rebuilt below. A game with its own rule for numbers refuses a field that breaks it.
    const int largest = rules.LargestNumber();
    StoredField stored = CheckStoredField(
        state, bricksCount, [accepts](int number) { return number == 0 || !accepts || accepts(number); }, largest);
    if (!stored.usable) {
        restored.reason = std::move(stored.reason);
        return restored;
    }
    std::vector<int> field = std::move(stored.field);
    for (int& number : field) number = std::max(number, 0);

    const int rows = bricksCount.y;
    restored.currentBrick = state.CurrentBrick();
    if (!Inside(restored.currentBrick, bricksCount) || field[Index(restored.currentBrick, rows)] < 1) {
        const Vector2Int storedCell = restored.currentBrick;
        restored.currentBrick = SpawnCell(bricksCount);
        if (field[Index(restored.currentBrick, rows)] != 0) {
            restored.reason = fmt::format("the falling brick at ({}, {}) is no brick and the cell of a new one is taken",
                                          storedCell.x, storedCell.y);
            return restored;
        }
        restored.spawnCurrent = true;
    }

    restored.nextNumber = std::min(state.NextBrick(), largest);
    restored.drawNextNumber = restored.nextNumber < 1 || (accepts && !accepts(restored.nextNumber));

    // A raised column keeps its bricks one row up, so an empty bottom cell under a resting brick means a
    // floor was there. The falling brick rests on nothing and tells nothing.
    restored.floors.assign(static_cast<std::size_t>(bricksCount.x), false);
    if (rows >= 2) {
        for (int x = 0; x < bricksCount.x; ++x) {
            const Vector2Int above{x, 1};
            const bool restsAbove = field[Index(above, rows)] != 0 && !(above == restored.currentBrick);
            restored.floors[static_cast<std::size_t>(x)] = field[Index({x, 0}, rows)] == 0 && restsAbove;
        }
    }
    restored.field = std::move(field);
    restored.outcome = RestoredFallingGame::Outcome::Restore;
    return restored;
}

}  // namespace quillet
