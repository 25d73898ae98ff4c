#pragma once
// The rules of the block-placing game that need no scene: whether a figure fits at an anchor cell,
// whether it fits anywhere, and which cells full columns and rows clear (their union, each cell once).
// `occupied(cell)` tells a taken cell; cells outside the field count as not fitting.
#include "platform/engine/math.h"

#include <span>
#include <vector>

namespace quillet::BlocksRules {

inline constexpr int Slots = 3;
inline constexpr int Colors = 6;
inline constexpr int StartingBricks = 9;

template <class Occupied>
bool Fits(Vector2Int size, Vector2Int anchor, std::span<const Vector2Int> offsets, Occupied&& occupied) {
    for (const Vector2Int offset : offsets) {
        const Vector2Int c = anchor + offset;
        if (c.x < 0 || c.y < 0 || c.x >= size.x || c.y >= size.y || occupied(c)) return false;
    }
    return true;
}

// The first anchor (x-major) where the figure fits; false when there is none. A figure without
// bricks fits everywhere.
template <class Occupied>
bool FindFit(Vector2Int size, std::span<const Vector2Int> offsets, Occupied&& occupied, Vector2Int& anchor) {
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (Fits(size, {x, y}, offsets, occupied)) {
                anchor = {x, y};
                return true;
            }
    return false;
}

// Every cell of a full column, then every cell of a full row not yet listed. `cells` is cleared first.
template <class Occupied>
void FullLines(Vector2Int size, Occupied&& occupied, std::vector<Vector2Int>& cells) {
    cells.clear();
    for (int x = 0; x < size.x; ++x) {
        bool full = true;
        for (int y = 0; y < size.y && full; ++y) full = occupied(Vector2Int{x, y});
        if (full)
            for (int y = 0; y < size.y; ++y) cells.push_back({x, y});
    }
    const std::size_t columnCells = cells.size();
    for (int y = 0; y < size.y; ++y) {
        bool full = true;
        for (int x = 0; x < size.x && full; ++x) full = occupied(Vector2Int{x, y});
        if (!full) continue;
        for (int x = 0; x < size.x; ++x) {
            bool listed = false;
            for (std::size_t i = 0; i < columnCells && !listed; ++i) listed = cells[i] == Vector2Int{x, y};
            if (!listed) cells.push_back({x, y});
        }
    }
}

}  // namespace quillet::BlocksRules
