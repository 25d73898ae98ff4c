#pragma once
// A field written as the games store it: cell (x, y) of a field with `rows` rows at x · rows + y,
// 0 for an empty cell.
#include "platform/engine/math.h"

#include <cstddef>
#include <map>
#include <vector>

namespace quillet::puzzle_test {

using Cells = std::map<Vector2Int, int>;

// The stored field layout of `cells` on a field of `size`.
inline std::vector<int> Layout(const Cells& cells, Vector2Int size) {
    std::vector<int> field(static_cast<std::size_t>(size.x * size.y), 0);
    for (const auto& [cell, value] : cells) field[static_cast<std::size_t>(cell.x * size.y + cell.y)] = value;
    return field;
}

}  // namespace quillet::puzzle_test
