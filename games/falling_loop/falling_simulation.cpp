/*
 * Plays out a landing on a plain grid of numbers. Resolve repeats passes that find equal-number
 * areas, merge them into their starting cells and let the bricks fall; the cells touched by one
 * pass are the starting points of the next. The work lists are members shared by the passes, so
 * one simulation resolves one landing at a time.
 */
#include "games/falling_loop/falling_simulation.h"

#include "core/search/wave_algorithm.h"
#include "core/state/counter_limits.h"

#include <algorithm>

namespace quillet {

FallingSimulation::FallingSimulation(Vector2Int size, const FallingRuleSet& rules)
    : size(size), rules(&rules), cells(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), Empty) {
    // A pass starts from at most every cell of its areas plus every cell a brick fell into.
    toMerge.reserve(2 * cells.size());
    // Swapped with toMerge after each pass, so it needs the same capacity.
    newCoords.reserve(2 * cells.size());
    area.reserve(cells.size());
    targets.reserve(cells.size());
}

void FallingSimulation::Clear() { cells.assign(cells.size(), Empty); }

// Both fields must have the same size: the copy runs over the other's full length without a check.
void FallingSimulation::CopyCellsFrom(const FallingSimulation& other) {
    std::copy(other.cells.begin(), other.cells.end(), cells.begin());
}

int FallingSimulation::LandingRow(Vector2Int from) const {
    int y = from.y;
    while (y > 0 && IsEmpty({from.x, y - 1})) --y;
    return y;
}

// The brick's own cell is not tested, so its own column is accepted at once.
bool FallingSimulation::CanSteer(Vector2Int from, int column) const {
    if (column < 0 || column >= size.x) return false;
    const int step = column > from.x ? 1 : -1;
    for (int x = from.x; x != column;) {
        x += step;
        if (!IsEmpty({x, from.y})) return false;
    }
    return true;
}

// Ends because each merging pass leaves at least one brick fewer.
FallingSimulation::Outcome FallingSimulation::Resolve(Vector2Int landed) {
    Outcome outcome;
    // Up, down, left, right: the order the controller's searches visit neighbours in.
    const auto adjacent = [this](Vector2Int c, CellNeighbours& out) {
        for (Vector2Int n : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x, c.y - 1}, Vector2Int{c.x - 1, c.y},
                             Vector2Int{c.x + 1, c.y}})
            if (Contains(n)) out.Add(n);
    };
    toMerge.assign(1, landed);
    while (true) {
        newCoords.clear();
        targets.clear();
        for (Vector2Int c : toMerge) {
            // An earlier area of this pass may already have taken this cell in.
            if (IsEmpty(c)) continue;
            const int number = At(c);
            WaveAlgorithm::GetArea(size, c, adjacent, [&](Vector2Int m) { return At(m) == number; }, area);
            if (area.size() < 2) continue;
            newCoords.insert(newCoords.end(), area.begin(), area.end());
            // Starts at 1 because the first entry is the starting cell, which keeps its number
            // until the merge below.
            for (std::size_t i = 1; i < area.size(); ++i) Set(area[i], Empty);
            targets.push_back({c, static_cast<int>(area.size())});
        }
        if (targets.empty()) break;
        // Numbers change only after all areas are found, so a fresh result cannot join another
        // area in the same pass.
        for (const Target& target : targets) {
            const int merged = rules->MergedNumber(At(target.cell), target.areaSize);
            Set(target.cell, merged);
            outcome.score = SaturatingAdd(outcome.score, rules->MergeScore(merged, target.areaSize));
            ++outcome.merges;
        }
        Fall(newCoords);
        toMerge.swap(newCoords);
    }
    if (!rules->CollectsStars()) return outcome;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (!IsEmpty({x, y}) && At({x, y}) < 0) {
                outcome.stars += rules->StarValue(At({x, y}));
                Set({x, y}, Empty);
            }
    newCoords.clear();
    // The moved cells are not used: this last fall starts no further pass.
    Fall(newCoords);
    return outcome;
}

void FallingSimulation::Fall(std::vector<Vector2Int>& moved) {
    for (int x = 0; x < size.x; ++x) {
        int free = 0;  // lowest empty row not yet filled
        for (int y = 0; y < size.y; ++y) {
            const Vector2Int cell{x, y};
            if (IsEmpty(cell)) continue;
            if (At(cell) == FallingRuleSet::FloorNumber) {
                // Bricks above a floor stack from the row over it. A column of floor, empty, 3,
                // empty, 5 becomes floor, 3, 5: the 3 drops to row 1, free becomes 2, and the 5
                // drops there.
                free = y + 1;
                continue;
            }
            if (free < y) {
                Set({x, free}, At(cell));
                Set(cell, Empty);
                moved.push_back({x, free});
            }
            ++free;
        }
    }
}

}  // namespace quillet
