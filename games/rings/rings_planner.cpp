/*
 * Picks a cell for the piece on a copy of the field, so trying moves never changes the game. A
 * first pass counts the cells that fit and gives up if there are none. The second pass either
 * counts down to a randomly drawn cell or scores each fitting cell by the lines it completes, then
 * by how few slots stay free.
 */
#include "games/rings/rings_planner.h"

#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_rules.h"

#include <array>

namespace quillet {

namespace {

constexpr int MaxSide = 8;  // the planner plays fields up to this size

struct Board {
    int n = 0;
    std::array<RingsRules::Slots, MaxSide * MaxSide> cells{};
    // Cells lie column by column: with n = 4, cell (2, 1) is at 2 · 4 + 1 = 9.
    RingsRules::Slots& At(Vector2Int c) { return cells[static_cast<std::size_t>(c.x * n + c.y)]; }
    const RingsRules::Slots& At(Vector2Int c) const { return cells[static_cast<std::size_t>(c.x * n + c.y)]; }
};

int CompletedLines(const Board& board) {
    int lines = 0;
    for (int line = 0; line < RingsRules::LineCount(board.n); ++line) {
        const auto slotsAt = [&](int i) -> const RingsRules::Slots& {
            return board.At(RingsRules::LineCell(board.n, line, i));
        };
        if (!RingsRules::FindSharedColors(board.n, slotsAt).Empty()) ++lines;
    }
    return lines;
}

}  // namespace

bool PlanRingsCell(const GameController_Rings& game, RingsChoice& chosen, std::mt19937* random) {
    const auto piece = game.PieceState();
    Board board;
    // The x side serves for both directions, so the field is taken to be square.
    board.n = game.bricksCount.x;
    if (!piece || board.n <= 0 || board.n > MaxSide) return false;
    for (int x = 0; x < board.n; ++x)
        for (int y = 0; y < board.n; ++y) board.At({x, y}) = game.CellState({x, y});

    int fitting = 0;
    for (int x = 0; x < board.n; ++x)
        for (int y = 0; y < board.n; ++y) fitting += RingsRules::CanMerge(board.At({x, y}), *piece) ? 1 : 0;
    if (fitting == 0) return false;
    int pick = random ? std::uniform_int_distribution<int>(0, fitting - 1)(*random) : -1;

    bool found = false;
    int bestFree = 0;
    for (int x = 0; x < board.n; ++x)
        for (int y = 0; y < board.n; ++y) {
            if (!RingsRules::CanMerge(board.At({x, y}), *piece)) continue;
            if (random) {
                // With pick 2 the first two fitting cells only count it down and the third is
                // chosen. Its lines stay 0, as random choices are not scored.
                if (pick-- == 0) chosen = {{x, y}, 0};
                continue;
            }
            Board trial = board;
            RingsRules::Slots& cell = trial.At({x, y});
            for (std::size_t i = 0; i < cell.size(); ++i)
                if ((*piece)[i] != RingsRules::EmptySlot) cell[i] = (*piece)[i];
            // Three rings of one colour in the cell count as one more line: two completed lines
            // plus such a cell score 3.
            const int lines = CompletedLines(trial) + (RingsRules::OneColor(cell) != RingsRules::EmptySlot ? 1 : 0);
            const int free = RingsRules::FreeStates(cell);
            // Strict comparisons keep the earliest cell, by x and then y, when both lines and free
            // slots are equal.
            if (!found || lines > chosen.lines || (lines == chosen.lines && free < bestFree)) {
                chosen = {{x, y}, lines};
                bestFree = free;
                found = true;
            }
        }
    return true;
}

}  // namespace quillet
