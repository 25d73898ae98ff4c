#pragma once
// The path-lines game's planner, read from the controller's public view: the move that builds the
// largest group of equal bricks around the cell a brick is sent to. The bot plays what it picks and
// the move hint shows it; it draws no random numbers.
#include "platform/engine/math.h"

#include <vector>

namespace quillet {

class GameController;

struct LinesMove {
    Vector2Int from, to;
    int groupSize = 0;  // equal bricks around `to` once the brick is there, itself included
};

// The move building the largest group (the first found among equals, x-major); false when no brick
// can move.
bool PlanLinesMove(const GameController& game, LinesMove& best);

// The empty cells a brick at `from` can reach (the start first).
void LinesReachable(const GameController& game, Vector2Int from, std::vector<Vector2Int>& cells);

}  // namespace quillet
