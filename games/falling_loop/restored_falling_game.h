#pragma once
// Checks a stored falling game before the controller uses it. A stored state is never trusted:
// the falling brick must sit on a brick of the field, the next number must be a real number, and the
// column floors (stored as empty cells) are worked out again from the bricks resting above them.
// Numbers are held to what play reaches (kMaxBrickNumber).
#include "core/state/game_state_2048_bricks.h"
#include "games/falling_loop/falling_rule_set.h"
#include "platform/engine/math.h"

#include <vector>

namespace quillet {

struct RestoredFallingGame {
    enum class Outcome {
        Restore,  // play on from the stored field
        NewGame,  // nothing usable was stored
    };
    Outcome outcome = Outcome::NewGame;
    // Bricks to place, in the stored layout (cell (x, y) at x · rows + y), 0 for an empty cell. Only
    // ordinary bricks (1 and more) are kept; floors are placed from `floors`.
    std::vector<int> field;
    Vector2Int currentBrick;
    // The stored falling brick was unusable: a new brick with a new number goes to `currentBrick`
    // (the top cell of the middle column).
    bool spawnCurrent = false;
    // The stored next number was unusable: draw a new one.
    bool drawNextNumber = false;
    int nextNumber = 0;
    // Per column: a floor goes into row 0 and the column shows as raised.
    std::vector<bool> floors;
};

// What to restore from `state` on a field of `bricksCount`. A new game when the state is over, has
// no field, a field of another size, or a broken falling brick whose replacement cell is taken.
// `accepts`, when given, is the rule of a game whose bricks hold only some numbers (powers of two): a
// stored cell with another number starts a new game, a stored next number of another kind is drawn anew.
RestoredFallingGame CheckRestoredFallingGame(const GameState2048Bricks& state, Vector2Int bricksCount,
                                         bool (*accepts)(int) = nullptr);

}  // namespace quillet
