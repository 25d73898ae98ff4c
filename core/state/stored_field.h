#pragma once
// Checks the stored field of a game before the game places a single brick from it: a game that is
// not over, a field of exactly columns × rows cells, and every cell a value the game can show.
// Anything else means a new game; `reason` says why, for the log line.
#include "core/state/game_state.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <vector>

namespace quillet {

struct StoredField {
    bool usable = false;
    std::string reason;      // why it is not usable (empty when it is)
    std::vector<int> field;  // the stored layout, cell (x, y) at x · rows + y, when usable
};

// `acceptsCell` decides each stored value (0 is an empty cell, if the game allows one).
StoredField CheckStoredField(const GameState& state, Vector2Int bricksCount, const std::function<bool(int)>& acceptsCell);

}  // namespace quillet
