#pragma once
// The merged game's planner, read from the controller's public view: where the piece goes and how it
// is turned. The bot plays what it picks and the move hint shows it; the best placement draws no
// random numbers.
#include "platform/engine/math.h"

#include <random>

namespace quillet {

class GameController_Merged;

struct MergedPlacement {
    Vector2Int first{-1, -1};  // cell of the piece's first brick
    int turns = 0;             // quarter turns clockwise from rest
    int groupSize = 0;         // the largest group of equal numbers a placed brick is part of
};

// The placement forming the largest group (the first found among equals); false when the piece fits
// nowhere. With `random`, a placement drawn among those that fit instead.
bool PlanMergedPlacement(const GameController_Merged& game, MergedPlacement& chosen, std::mt19937* random = nullptr);

}  // namespace quillet
