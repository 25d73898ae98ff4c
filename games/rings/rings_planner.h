#pragma once
// The rings game's planner, read from the controller's public view: the cell where the piece
// completes the most lines (ties go to the cell left fullest). The bot plays what it picks and the
// move hint shows it; the best cell draws no random numbers.
#include "platform/engine/math.h"

#include <random>

namespace quillet {

class GameController_Rings;

struct RingsChoice {
    Vector2Int cell{-1, -1};
    int lines = 0;  // lines the piece completes there
};

// The cell where the piece completes the most lines; false when it fits nowhere. With `random`, a
// cell drawn among those that take it instead.
bool PlanRingsCell(const GameController_Rings& game, RingsChoice& chosen, std::mt19937* random = nullptr);

}  // namespace quillet
