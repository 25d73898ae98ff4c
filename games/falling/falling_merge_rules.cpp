/*
 * Works out colour indexes, the starting row and a new brick's column from its arguments alone;
 * chance and the field come in through the caller's values and functions.
 */
#include "games/falling/falling_merge_rules.h"

#include <cmath>

namespace quillet::FallingMergeRules {

int ColorIndexFor(int number) {
    if (number <= FloorNumber) return FloorColorIndex;
    return static_cast<int>(std::lround(std::log2(static_cast<double>(number)))) - 1;
}

std::vector<int> StartingBottomRow(int columns, const std::function<int(int)>& pick) {
    std::vector<int> remaining;
    for (int i = 1; i <= columns; ++i) remaining.push_back(1 << i);
    std::vector<int> row;
    while (!remaining.empty()) {
        const int index = pick(static_cast<int>(remaining.size()));
        // Keeps any picked index in range: a negative one takes the first entry, and 4 with 3 left
        // takes entry 1.
        const auto at = remaining.begin() + (index < 0 ? 0 : index % static_cast<int>(remaining.size()));
        row.push_back(*at);
        remaining.erase(at);
    }
    return row;
}

std::optional<int> NextColumn(int drawn, int columns, const std::function<bool(int)>& topTaken) {
    if (columns <= 0) return std::nullopt;
    for (int step = 0; step < 3; ++step) {
        // Adding `columns` keeps a negative draw in range: -1 of 5 gives 4.
        const int column = ((drawn + step) % columns + columns) % columns;
        if (!topTaken(column)) return column;
    }
    return std::nullopt;
}

}  // namespace quillet::FallingMergeRules
