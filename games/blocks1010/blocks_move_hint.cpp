// The block-placing game's move hint: the cells the planner's figure takes, with an arrow from the
// slot it waits in.
#include "games/blocks1010/blocks_planner.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/common/move_hint_cells.h"

namespace quillet {

bool GameController1010::WaitsForMove() const { return CanPlay(); }

std::optional<MoveHint> GameController1010::PlanMoveHint() const {
    BlocksPlacement placement;
    if (!WaitsForMove() || !PlanBlocksPlacement(*this, placement)) return std::nullopt;
    std::vector<Vector2Int> cells;
    for (const Vector2Int offset : Figures1010::Offsets(FigureAt(placement.slot), QuarterTurnsAt(placement.slot)))
        cells.push_back(placement.anchor + offset);
    MoveHint hint = HintOnCells(*this, std::move(cells));
    hint.piece = placement.slot;
    if (const FigureController* slot = figureControllers[static_cast<std::size_t>(placement.slot)].Get())
        hint.from = slot->transform().position();
    return hint;
}

}  // namespace quillet
