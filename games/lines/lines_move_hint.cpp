// The path-lines game's move hint: the brick the planner moves and the cell it sends it to, with an
// arrow from the one to the other.
#include "games/common/move_hint_cells.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_planner.h"

namespace quillet {

bool GameController::WaitsForMove() const { return CanPlay(); }

std::optional<MoveHint> GameController::PlanMoveHint() const {
    LinesMove move;
    if (!WaitsForMove() || !PlanLinesMove(*this, move)) return std::nullopt;
    MoveHint hint = HintOnCells(*this, {move.from, move.to});
    hint.from = hint.outlines.front().Center();
    return hint;
}

}  // namespace quillet
