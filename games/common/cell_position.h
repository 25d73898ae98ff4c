#pragma once
// The canvas position of a cell's centre on a game's field: the inverse of the base controller's
// BrickPositionToCoords, where a piece held by the keyboard is drawn and where a bot lets go.
#include "platform/engine/math.h"

namespace quillet {

class BaseGameController;

Vector2 CellCanvasPosition(const BaseGameController& game, Vector2Int cell);

}  // namespace quillet
