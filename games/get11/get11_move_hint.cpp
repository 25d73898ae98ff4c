// The get-11 game's move hint: the brick the planner taps, of the largest group.
#include "games/common/move_hint_cells.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_planner.h"

namespace quillet {

bool GameController_Get11::WaitsForMove() const { return CanPlay(); }

std::optional<MoveHint> GameController_Get11::PlanMoveHint() const {
    Vector2Int cell;
    int size = 0;
    if (!WaitsForMove() || !PlanGet11Tap(*this, cell, size)) return std::nullopt;
    return HintOnCells(*this, {cell});
}

}  // namespace quillet
