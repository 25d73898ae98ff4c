/*
 * Finds the canvas point at a cell's centre as a fraction of the span between two opposite corners
 * of the field.
 */
#include "games/common/cell_position.h"

#include "core/bricks/base_game_controller.h"
#include "platform/engine/game_object.h"

namespace quillet {

Vector2 CellCanvasPosition(const BaseGameController& game, Vector2Int cell) {
    const GameObject* field = game.fieldTransform.Get();
    if (!field || game.bricksCount.x <= 0 || game.bricksCount.y <= 0) return {};
    const auto corners = field->transform().GetWorldCorners();
    const Vector2 span = corners[2] - corners[0];
    // With 4 columns across a span of 400, x = 1 gives 400 * 1.5 / 4 = 150 from the corner.
    return {corners[0].x + span.x * (static_cast<float>(cell.x) + 0.5f) / static_cast<float>(game.bricksCount.x),
            corners[0].y + span.y * (static_cast<float>(cell.y) + 0.5f) / static_cast<float>(game.bricksCount.y)};
}

}  // namespace quillet
