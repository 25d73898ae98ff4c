/*
 * Pairs each cell with its canvas rectangle at the same index, in the order given; no cells leave
 * both lists empty.
 */
#include "games/common/move_hint_cells.h"

#include <utility>

namespace quillet {

MoveHint HintOnCells(const BaseGameController& game, std::vector<Vector2Int> cells) {
    MoveHint hint;
    hint.cells = std::move(cells);
    hint.outlines.reserve(hint.cells.size());
    for (const Vector2Int cell : hint.cells) hint.outlines.push_back(game.CellCanvasRect(cell));
    return hint;
}

}  // namespace quillet
