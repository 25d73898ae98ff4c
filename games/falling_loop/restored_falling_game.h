#pragma once
// Checks a stored falling game before the controller uses it. A stored state is never trusted:
// the falling brick must sit on a brick of the field, the next number must be a real number, and the
// column floors (stored as empty cells) are worked out again from the bricks resting above them.
// Numbers are held to what play reaches (the rule set's LargestNumber), so the next merge cannot
// overflow.
#include "core/state/game_state_2048_bricks.h"
#include "games/falling_loop/falling_rule_set.h"
#include "platform/engine/math.h"

#include <string>
#include <vector>

namespace quillet {

struct RestoredFallingGame {
    enum class Outcome {
        Restore,  // play on from the stored field
        NewGame,  // nothing usable was stored
    };
    Outcome outcome = Outcome::NewGame;
    std::string reason;  // why a new game starts, for the log line (empty on a restore)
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

// What to restore from `state` on a field of `bricksCount` for a game of `rules`. A new game when the
// state is over, has no field, a field of another size, or a broken falling brick whose replacement
// cell is taken. A game whose bricks hold only some numbers (its StoredNumberRule, powers of two)
// starts anew from a stored cell with another number and draws a stored next number of another kind anew.
RestoredFallingGame CheckRestoredFallingGame(const GameState2048Bricks& state, Vector2Int bricksCount,
                                             const FallingRuleSet& rules);

}  // namespace quillet
