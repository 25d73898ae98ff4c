// The merged game's move hint: the cells the planner's placement gives the piece's bricks (which shows
// its turn too), with an arrow from the piece.
#include "games/common/move_hint_cells.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_planner.h"
#include "games/merged/merged_rules.h"
#include "games/merged/next_brick_controller.h"

namespace quillet {

bool GameController_Merged::WaitsForMove() const {
    return State() && !IsGameOver() && !IsResolving() && PieceCount() > 0;
}

std::optional<MoveHint> GameController_Merged::PlanMoveHint() const {
    MergedPlacement placement;
    if (!WaitsForMove() || !PlanMergedPlacement(*this, placement)) return std::nullopt;
    const Vector2Int step = MergedRules::SecondBrickOffset(placement.turns);
    std::vector<Vector2Int> cells;
    for (int i = 0; i < PieceCount(); ++i) cells.push_back({placement.first.x + step.x * i, placement.first.y + step.y * i});
    MoveHint hint = HintOnCells(*this, std::move(cells));
    if (const NextBrickController* piece = nextBrickController.Get()) hint.from = piece->transform().position();
    return hint;
}

}  // namespace quillet
