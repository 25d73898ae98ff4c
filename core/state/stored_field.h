#pragma once
// Checks the stored field of a game before the game places a single brick from it: a game that is
// not over, a field of exactly columns × rows cells, and every cell a value the game can show, held
// to what play reaches. Anything else means a new game; `reason` says why, for the log line.
#include "core/state/game_state.h"
#include "platform/engine/math.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct StoredField {
    bool usable = false;
    std::string reason;      // why it is not usable (empty when it is)
    std::vector<int> field;  // the stored layout, cell (x, y) at x · rows + y, when usable
};

// `acceptsCell` decides each stored value (0 is an empty cell, if the game allows one); an accepted
// value above `largest` (more than play reaches) is brought down to it.
StoredField CheckStoredField(const GameState& state, Vector2Int bricksCount, const std::function<bool(int)>& acceptsCell,
                             int largest = std::numeric_limits<int>::max());

// A game whose stored state it cannot use says so in one line naming the key and the reason ("<id>: a
// new game starts, <reason>"), so a damaged save is never thrown away without a word. Nothing when
// the state holds no game in progress (none stored yet, or over): a new game is what is expected.
void WarnNewGameInstead(std::string_view gameId, const GameState& state, std::string_view reason);

}  // namespace quillet
