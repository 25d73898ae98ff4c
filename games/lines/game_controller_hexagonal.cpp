/*
 * Fits the path-lines game to staggered columns: two diagonals are added to the neighbours of the
 * base class, and cell size and position allow for odd columns raised by half a row.
 */
#include "games/lines/game_controller_hexagonal.h"

#include "platform/engine/game_object.h"

#include <cmath>

namespace quillet {

void GameControllerHexagonal::GetAdjacentCoords(Vector2Int c, CellNeighbours& out) const {
    BaseGameController::GetAdjacentCoords(c, out);
    // Cell (1, 2) is raised to height 2.5, between rows 2 and 3 of columns 0 and 2, so it also
    // touches (0, 3) and (2, 3).
    const int dy = c.x % 2 != 0 ? 1 : -1;
    for (Vector2Int n : {Vector2Int{c.x - 1, c.y + dy}, Vector2Int{c.x + 1, c.y + dy}})
        if (IsInside(n)) out.Add(n);
}

Vector2 GameControllerHexagonal::GetBrickSize() const {
    if (!fieldTransform || bricksCount.x <= 0 || bricksCount.y <= 0) return {0, 0};
    const Vector2 size = fieldTransform->transform().size();
    return {size.x / static_cast<float>(bricksCount.x), size.y / (static_cast<float>(bricksCount.y) + 0.5f)};
}

Vector2 GameControllerHexagonal::GetBrickPosition(Vector2 coords) const {
    const Vector2 size = GetBrickSize();
    const Vector2 pivot = BrickTemplatePivot();
    const bool raised = static_cast<long>(std::lround(coords.x)) % 2 != 0;
    const float row = raised ? coords.y + 0.5f : coords.y;
    return {size.x * coords.x + size.x * pivot.x, size.y * row + size.y * pivot.y};
}

}  // namespace quillet
