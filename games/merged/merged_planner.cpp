/*
 * Copies the field's numbers into a small board, then tries the piece on it in each cell and turn
 * that fits. Normally a fit is scored by the connected equal numbers around the placed bricks, and
 * the largest group wins; with a random generator one fit is drawn instead. The controller is only
 * read, so planning leaves the game as it was.
 */
#include "games/merged/merged_planner.h"

#include "core/search/wave_algorithm.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_rules.h"

#include <array>
#include <vector>

namespace quillet {

namespace {

constexpr int MaxSide = 16;  // the planner plays fields up to this size

struct Board {
    Vector2Int size;
    std::array<int, MaxSide * MaxSide> cells{};
    // Cells lie column after column in the fixed array: with size {5, 5}, cell {2, 3} has index 2
    // * 5 + 3 = 13. At checks no bounds, so Inside must pass first.
    int& At(Vector2Int c) { return cells[static_cast<std::size_t>(c.x * size.y + c.y)]; }
    int At(Vector2Int c) const { return cells[static_cast<std::size_t>(c.x * size.y + c.y)]; }
    bool Inside(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }
};

// Every placement that fits, in scan order: first cell x-major, then turns.
template <class Visit>
void ForEachPlacement(const GameController_Merged& game, const Board& board, Visit&& visit) {
    const int count = game.PieceCount();
    // A single brick covers the same cell however it is turned, so one turn is enough.
    const int turnsToTry = count > 1 ? 4 : 1;
    for (int x = 0; x < board.size.x; ++x)
        for (int y = 0; y < board.size.y; ++y)
            for (int turns = 0; turns < turnsToTry; ++turns) {
                const Vector2Int step = MergedRules::SecondBrickOffset(turns);
                bool fits = true;
                for (int i = 0; i < count && fits; ++i) {
                    const Vector2Int cell{x + step.x * i, y + step.y * i};
                    fits = board.Inside(cell) && board.At(cell) == 0;
                }
                if (fits) visit(Vector2Int{x, y}, turns);
            }
}

}  // namespace

bool PlanMergedPlacement(const GameController_Merged& game, MergedPlacement& chosen, std::mt19937* random) {
    Board board;
    board.size = game.bricksCount;
    if (board.size.x <= 0 || board.size.y <= 0 || board.size.x > MaxSide || board.size.y > MaxSide) return false;
    for (int x = 0; x < board.size.x; ++x)
        for (int y = 0; y < board.size.y; ++y) {
            int number = 0;
            board.At({x, y}) = game.TryGetNumber({x, y}, number) ? number : 0;
        }
    const int count = game.PieceCount();

    if (random) {
        int fitting = 0;
        ForEachPlacement(game, board, [&](Vector2Int, int) { ++fitting; });
        if (fitting == 0) return false;
        // A second pass in the same order counts pick down: with pick 2 the calls see 2, 1 and 0,
        // and the third placement is taken. groupSize stays 0, as nothing is scored.
        int pick = std::uniform_int_distribution<int>(0, fitting - 1)(*random);
        ForEachPlacement(game, board, [&](Vector2Int first, int turns) {
            if (pick-- == 0) chosen = {first, turns, 0};
        });
        return true;
    }

    bool found = false;
    // Kept between calls, as large as a field can be: planning a move allocates nothing.
    static std::vector<Vector2Int> area = [] {
        std::vector<Vector2Int> cells;
        cells.reserve(MaxSide * MaxSide);
        return cells;
    }();
    ForEachPlacement(game, board, [&](Vector2Int first, int turns) {
        // A fresh copy for each placement keeps earlier trial bricks out of the count. Merges and
        // chains are not played out.
        Board trial = board;
        const Vector2Int step = MergedRules::SecondBrickOffset(turns);
        for (int i = 0; i < count; ++i) trial.At({first.x + step.x * i, first.y + step.y * i}) = game.PieceNumber(i);
        int largest = 0;
        for (int i = 0; i < count; ++i) {
            const Vector2Int cell{first.x + step.x * i, first.y + step.y * i};
            const int number = trial.At(cell);
            WaveAlgorithm::GetArea(
                trial.size, cell, [&](Vector2Int c, CellNeighbours& out) { game.GetAdjacentCoords(c, out); },
                [&](Vector2Int c) { return trial.At(c) == number; }, area);
            largest = std::max(largest, static_cast<int>(area.size()));
        }
        // The found test matters because chosen may still hold the groupSize of an earlier plan.
        if (!found || largest > chosen.groupSize) {
            chosen = {first, turns, largest};
            found = true;
        }
    });
    return found;
}

}  // namespace quillet
