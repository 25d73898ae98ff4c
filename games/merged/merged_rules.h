#pragma once
// The fixed rules of the merged game that do not depend on bricks on the screen: the number range,
// where the second brick of a turned piece lies, and whether a piece of n bricks fits somewhere. The
// controller, the restore check and the bot share them.
#include "core/search/cell_neighbours.h"
#include "platform/engine/math.h"

namespace quillet::MergedRules {

// A merge that produces a number above this explodes.
inline constexpr int MaxNumber = 7;
// A piece carries different numbers from 1 to this, so at most this many bricks.
inline constexpr int HighestPieceNumber = 6;
inline constexpr int MaxPieceBricks = HighestPieceNumber;

// The cell of a piece's second brick relative to its first after `quarterTurns` clockwise quarter
// turns: right of it at rest, then below, left and above.
constexpr Vector2Int SecondBrickOffset(int quarterTurns) {
    switch (((quarterTurns % 4) + 4) % 4) {
        case 1: return {0, -1};
        case 2: return {-1, 0};
        case 3: return {0, 1};
        default: return {1, 0};
    }
}

// True when some cell (x-major) is free and, for a piece of more than one brick, also has a free
// side neighbour, so the piece can be turned to fit. `isFree(cell)` tells a free cell; `adjacent`
// lists a cell's side neighbours inside the field.
template <class IsFree, class Adjacent>
bool IsCanPlaceBricks(Vector2Int size, int count, IsFree&& isFree, Adjacent&& adjacent) {
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            if (!isFree(Vector2Int{x, y})) continue;
            if (count == 1) return true;
            CellNeighbours neighbours;
            adjacent(Vector2Int{x, y}, neighbours);
            for (Vector2Int n : neighbours)
                if (isFree(n)) return true;
        }
    return false;
}

}  // namespace quillet::MergedRules
