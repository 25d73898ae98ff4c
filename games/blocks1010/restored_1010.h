#pragma once
// Checks a stored block-placing game before the controller places a brick from it: a game that is
// not over, a field of columns × rows cells each empty (0) or a colour + 1, and per slot a figure
// (−1 for a used slot, else a shape of the table), a rotation (a multiple of 90 degrees) and a
// colour + 1 for a slot that holds a figure. Anything else means a new game; `reason` says why.
#include "core/state/game_state_1010.h"
#include "platform/engine/math.h"

#include <string>
#include <vector>

namespace quillet {

struct Restored1010 {
    bool usable = false;
    std::string reason;
    std::vector<int> field;             // colour + 1 per cell, 0 for an empty cell
    std::vector<int> figures;           // per slot: shape, or −1
    std::vector<int> quarterTurns;      // per slot: 0…3
    std::vector<int> colors;            // per slot: colour 0…colors − 1 (0 for a used slot)
};

Restored1010 CheckRestored1010(const GameState1010& state, Vector2Int bricksCount, int slots, int colors);

}  // namespace quillet
