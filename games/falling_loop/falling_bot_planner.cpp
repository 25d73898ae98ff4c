/*
 * Scores each reachable column by playing the falling brick there and then the next brick on top
 * of the result. ChooseColumn lands the brick in the scratch board first, BestFollowUp copies that
 * into second for each reply, and Judge rates the field left at the end. A line of play that could
 * end the game is marked with Lost, which callers test for before adding anything to the value.
 */
#include "games/falling_loop/falling_bot_planner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quillet {

namespace {

constexpr float Lost = -1e9f;
constexpr float PointWeight = 0.01f;
constexpr float StarWeight = 400.0f;
constexpr float HeightWeight = 6.0f;
constexpr float MiddleHeightWeight = 25.0f;
constexpr float RoughnessWeight = 4.0f;
constexpr float NeighbourWeight = 3.0f;

// Measures to the topmost filled cell, so gaps below it count as height.
int ColumnHeight(const FallingSimulation& board, int x) {
    int height = 0;
    for (int y = 0; y < board.Size().y; ++y)
        if (!board.IsEmpty({x, y})) height = y + 1;
    return height;
}

// The cell the next brick appears in for `draw`; nothing when the game would be over.
std::optional<Vector2Int> NextCell(const FallingSimulation& board, int draw) {
    const Vector2Int size = board.Size();
    return board.Rules().NextCell(size, draw, [&board, size](int column) { return !board.IsEmpty({column, size.y - 1}); });
}

// The game is over after this landing for some draw of the next cell.
bool EndsGame(const FallingSimulation& board) {
    // One draw without a free cell is enough, since the planner cannot know which draw the game
    // will make.
    const int draws = board.Rules().NextCellDraws(board.Size().x);
    for (int draw = 0; draw < draws; ++draw)
        if (!NextCell(board, draw)) return true;
    return false;
}

// Lands `number` dropped from `from` steered to `column`; Lost when the game could be over.
float Play(FallingSimulation& board, Vector2Int from, int column, int number) {
    // Changes the board it is given, so callers copy the field into it before each call. With
    // these weights 100 points add 1 and one star adds 400.
    const Vector2Int landed{column, board.LandingRow({column, from.y})};
    board.Set(landed, number);
    const auto outcome = board.Resolve(landed);
    if (EndsGame(board)) return Lost;
    return static_cast<float>(outcome.score) * PointWeight + static_cast<float>(outcome.stars) * StarWeight;
}

}  // namespace

float FallingBotPlanner::Judge(const FallingSimulation& board) {
    const Vector2Int size = board.Size();
    const int middle = size.x / 2;
    float value = 0;
    int previous = -1;
    for (int x = 0; x < size.x; ++x) {
        const int height = ColumnHeight(board, x);
        const float h = static_cast<float>(height);
        // The square makes tall columns costly. In a field 8 rows high, a column of height 4 costs
        // 16 * 25 / 8 = 50 in the middle and 16 * 6 / 8 = 12 elsewhere.
        value -= h * h * (x == middle ? MiddleHeightWeight : HeightWeight) / static_cast<float>(size.y);
        if (previous >= 0) value -= RoughnessWeight * static_cast<float>(std::abs(height - previous));
        previous = height;
        // Equal numbers side by side are merges waiting to happen.
        for (int y = 0; y < size.y; ++y) {
            const Vector2Int cell{x, y};
            if (board.IsEmpty(cell) || board.At(cell) < 1) continue;
            // Looking only right and up counts each touching pair once.
            const Vector2Int right{x + 1, y}, up{x, y + 1};
            if (board.Contains(right) && board.At(right) == board.At(cell)) value += NeighbourWeight;
            if (board.Contains(up) && board.At(up) == board.At(cell)) value += NeighbourWeight;
        }
    }
    return value;
}

float FallingBotPlanner::BestFollowUp(int nextNumber) {
    // Averaged over the cells the next brick may appear in; the first brick's landing left room in each.
    const int draws = first.Rules().NextCellDraws(first.Size().x);
    float total = 0;
    for (int draw = 0; draw < draws; ++draw) {
        // The fallback is only a formality: this runs after Play accepted the first landing, so
        // every draw has a cell.
        const Vector2Int spawn = NextCell(first, draw).value_or(SpawnCell(first.Size()));
        float best = Lost;
        for (int column = 0; column < first.Size().x; ++column) {
            if (!first.CanSteer(spawn, column)) continue;
            second.CopyCellsFrom(first);
            const float gained = Play(second, spawn, column, nextNumber);
            if (gained <= Lost) continue;
            best = std::max(best, gained + Judge(second));
        }
        // One spawn cell with no surviving reply condemns the whole first move, however good the
        // other cells are.
        if (best <= Lost) return Lost;
        total += best;
    }
    return total / static_cast<float>(draws);
}

int FallingBotPlanner::ChooseColumn(const FallingSimulation& board, Vector2Int falling, int number,
                                      int nextNumber) {
    int bestColumn = falling.x;
    float best = -std::numeric_limits<float>::infinity();
    int bestDistance = std::numeric_limits<int>::max();
    for (int column = 0; column < board.Size().x; ++column) {
        if (!board.CanSteer(falling, column)) continue;
        first.CopyCellsFrom(board);
        float value = Play(first, falling, column, number);
        if (value > Lost) {
            const float followUp = BestFollowUp(nextNumber);
            // A move that survives now but may have no surviving reply gets about -5e8, which
            // ranks it above an immediate loss at -1e9 and below moves with a future.
            value = followUp <= Lost ? value + Judge(first) + Lost / 2 : value + followUp;
        }
        const int distance = std::abs(column - falling.x);
        // Columns run left to right and only a strictly shorter distance replaces a tie. With the
        // brick in column 2 and columns 1 and 3 equal, column 1 stays.
        if (value > best || (value == best && distance < bestDistance)) {
            best = value;
            bestColumn = column;
            bestDistance = distance;
        }
    }
    return bestColumn;
}

}  // namespace quillet
