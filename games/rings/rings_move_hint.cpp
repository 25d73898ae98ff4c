// The rings game's move hint: the cell the planner drops the piece in, with an arrow from the piece.
#include "games/common/move_hint_cells.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_planner.h"

namespace quillet {

bool GameController_Rings::WaitsForMove() const {
    return State() && !IsGameOver() && !IsClearing() && PieceState().has_value();
}

std::optional<MoveHint> GameController_Rings::PlanMoveHint() const {
    RingsChoice choice;
    if (!WaitsForMove() || !PlanRingsCell(*this, choice)) return std::nullopt;
    MoveHint hint = HintOnCells(*this, {choice.cell});
    hint.from = PiecePosition();
    return hint;
}

}  // namespace quillet
