// The falling games' move hint: the column the planner steers the falling brick to, lit from the top
// of the field down to the cell the brick lands in.
#include "games/common/move_hint_cells.h"
#include "games/falling_loop/falling_game_controller.h"
#include "games/falling_loop/falling_move_planner.h"

#include <algorithm>

namespace quillet {

bool FallingGameController::WaitsForMove() const {
    return State() && !IsGameOver() && !IsAnimating() && !IsFalling();
}

std::optional<MoveHint> FallingGameController::PlanMoveHint() const {
    if (!WaitsForMove() || !IsInside(CurrentBrick())) return std::nullopt;
    FallingMovePlanner planner;
    const FallingSimulation& board = planner.Load(*this);
    const int column = planner.BestColumn(*this);
    const Vector2Int falling = CurrentBrick();
    if (!board.CanSteer(falling, column)) return std::nullopt;
    const Vector2Int landing{column, board.LandingRow({column, falling.y})};
    MoveHint hint = HintOnCells(*this, {landing});
    const Rect top = CellCanvasRect({column, bricksCount.y - 1});
    const Rect bottom = CellCanvasRect({column, 0});
    const float low = std::min(top.y, bottom.y), high = std::max(top.y + top.height, bottom.y + bottom.height);
    hint.lane = Rect{bottom.x, low, bottom.width, high - low};
    return hint;
}

}  // namespace quillet
