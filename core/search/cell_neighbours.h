#pragma once
// The neighbours of one field cell, in the order a neighbour rule lists them. Fixed capacity, so
// listing neighbours in a search allocates nothing.
#include "platform/engine/math.h"

#include <array>
#include <cstddef>

namespace quillet {

class CellNeighbours {
public:
    // Square fields have up to eight neighbours (four sides, four diagonals), hexagonal ones six.
    static constexpr std::size_t Capacity = 8;

    // Beyond the capacity a cell is dropped: no neighbour rule of a grid has more.
    void Add(Vector2Int cell) {
        if (count < Capacity) cells[count++] = cell;
    }
    void Clear() { count = 0; }

    std::size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    Vector2Int operator[](std::size_t i) const { return cells[i]; }
    const Vector2Int* begin() const { return cells.data(); }
    const Vector2Int* end() const { return cells.data() + count; }

private:
    std::array<Vector2Int, Capacity> cells{};
    std::size_t count = 0;
};

}  // namespace quillet
