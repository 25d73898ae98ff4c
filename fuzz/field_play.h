#pragma once
// Plain-number play for the restore fuzz targets of the games that merge groups of equal bricks: a
// stored layout (cell (x, y) at x · rows + y, 0 for an empty cell) played on after the restore.
#include "core/search/wave_algorithm.h"
#include "platform/engine/math.h"

#include <cstddef>
#include <vector>

namespace quillet::fuzz {

// A cell of the layout of a field of `size`.
inline int& CellOf(std::vector<int>& field, Vector2Int size, Vector2Int c) {
    return field[static_cast<std::size_t>(c.x) * static_cast<std::size_t>(size.y) + static_cast<std::size_t>(c.y)];
}

inline bool Inside(Vector2Int size, Vector2Int c) { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }

// `rounds` times, every group of at least `groupSize` equal numbers (side neighbours) is emptied and
// `merge(cell, number)` sets what the merge leaves on the cell the search started from.
template <class Merge>
void MergeGroups(std::vector<int>& field, Vector2Int size, int groupSize, int rounds, Merge&& merge) {
    const auto adjacent = [size](Vector2Int c, CellNeighbours& out) {
        for (Vector2Int n : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x, c.y - 1}, Vector2Int{c.x - 1, c.y},
                             Vector2Int{c.x + 1, c.y}})
            if (Inside(size, n)) out.Add(n);
    };
    std::vector<Vector2Int> area;
    for (int round = 0; round < rounds; ++round)
        for (int x = 0; x < size.x; ++x)
            for (int y = 0; y < size.y; ++y) {
                const int number = CellOf(field, size, {x, y});
                if (number <= 0) continue;
                WaveAlgorithm::GetArea(
                    size, {x, y}, adjacent, [&](Vector2Int c) { return CellOf(field, size, c) == number; }, area);
                if (static_cast<int>(area.size()) < groupSize) continue;
                for (const Vector2Int c : area) CellOf(field, size, c) = 0;
                merge(Vector2Int{x, y}, number);
            }
}

}  // namespace quillet::fuzz
