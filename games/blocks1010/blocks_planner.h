#pragma once
// The block-placing game's planner, read from the controller's public view: the figure and the cell
// that clear the most lines (then the placement that touches the most taken cells and edges). The
// bot drags what it picks and the move hint shows it; it draws no random numbers.
#include "platform/engine/math.h"

namespace quillet {

class GameController1010;

struct BlocksPlacement {
    int slot = -1;
    Vector2Int anchor;  // the cell of the figure's origin; its bricks sit at anchor + offsets
    int linesCleared = 0;
    int contacts = 0;
};

// The placement that clears most lines; false when no figure fits.
bool PlanBlocksPlacement(const GameController1010& game, BlocksPlacement& best);

}  // namespace quillet
