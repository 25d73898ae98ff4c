#pragma once
// The get-11 game's planner, read from the controller's public view: a brick of the largest group of
// equal bricks. The bot taps what it picks and the move hint shows it; it draws no random numbers.
#include "platform/engine/math.h"

namespace quillet {

class GameController_Get11;

// A cell of the largest group (ties: the first found, x-major) and the group's size; false when no
// group exists.
bool PlanGet11Tap(const GameController_Get11& game, Vector2Int& cell, int& size);

}  // namespace quillet
