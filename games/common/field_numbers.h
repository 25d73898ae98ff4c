#pragma once
// Saving and restoring a field whose stored cell is the number of the brick on it, in the stored
// layout (cell (x, y) at x · rows + y, 0 for an empty cell): the path-lines and get-11 games, and
// the block-placing game's saves (its bricks carry colour + 1 as their number).
#include "platform/engine/math.h"

#include <functional>
#include <vector>

namespace quillet {

class BaseGameController;
class GameState;

// Every cell's number into `layout`, resized to the field (the caller keeps it, so saves reuse it).
void WriteFieldNumbers(const BaseGameController& game, std::vector<int>& layout);
// Writes them into the game's state and saves it under the game's identifier.
void SaveFieldNumbers(const BaseGameController& game, GameState& state, std::vector<int>& layout);

// Checks the game's stored field with `acceptsCell` and calls `place` for every cell above 0, with a
// number above `largest` (more than play reaches) brought down to it; false (nothing placed) when it
// is not usable, with a log line when a game in progress is lost that way.
bool RestoreFieldNumbers(const BaseGameController& game, const GameState& state, bool (*acceptsCell)(int), int largest,
                         const std::function<void(Vector2Int cell, int number)>& place);

}  // namespace quillet
