#pragma once
// Builds a move hint on the cells of a game's field: the cells, and an outline of each on the canvas.
#include "core/bricks/base_game_controller.h"
#include "core/contract/move_hint.h"

#include <vector>

namespace quillet {

MoveHint HintOnCells(const BaseGameController& game, std::vector<Vector2Int> cells);

}  // namespace quillet
