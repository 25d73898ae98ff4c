#pragma once
// A stored game for every game of the game list with its numbers as large as the game's stored
// format holds (the largest int; for the powers-of-two games the largest power of two; merged, rings
// and blocks hold only small numbers) and a move that merges or scores within reach of its bot. The
// caller sets the score.
#include "core/state/game_ids.h"
#include "core/state/game_state_1010.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/game_state_merged.h"
#include "core/state/game_state_rings.h"
#include "tests/games/support/stored_layout.h"

#include <limits>
#include <memory>
#include <ostream>
#include <string_view>

namespace quillet::puzzle_test {

inline constexpr int IntLimit = std::numeric_limits<int>::max();
inline constexpr int LargestPowerOfTwo = 1 << 30;

// A falling game of 5 × 8: a brick of `number` in every column of the bottom row and falling above
// them, and `number` next, so that wherever the brick lands it merges with its twin.
inline std::unique_ptr<GameState> FallingAt(int number) {
    auto state = std::make_unique<GameState2048Bricks>();
    const Vector2Int size{5, 8};
    Cells cells;
    for (int x = 0; x < size.x; ++x) cells[{x, 0}] = number;
    cells[{2, 7}] = number;
    state->SetField(Layout(cells, size));
    state->SetCurrentBrick({2, 7});
    state->SetNextBrick(number);
    return state;
}

// Path-lines: three of the largest power of two in a column and a fourth that can join them.
inline std::unique_ptr<GameState> LinesAt(Vector2Int size) {
    auto state = std::make_unique<GameState>();
    state->SetField(Layout(
        {{Vector2Int{0, 0}, LargestPowerOfTwo}, {Vector2Int{0, 1}, LargestPowerOfTwo}, {Vector2Int{0, 2}, LargestPowerOfTwo}, {Vector2Int{3, 5}, LargestPowerOfTwo}},
        size));
    return state;
}

// Get-11: a full field of the largest int, so every tap merges two of them.
inline std::unique_ptr<GameState> Get11At() {
    auto state = std::make_unique<GameState>();
    state->SetField(std::vector<int>(25, IntLimit));
    return state;
}

// Merged: a pair of every number 1 … 5 in its own column, so a piece brick on top of its pair merges.
inline std::unique_ptr<GameState> MergedAt() {
    auto state = std::make_unique<GameStateMerged>();
    Cells cells;
    for (int x = 0; x < 5; ++x) cells[{x, 0}] = cells[{x, 1}] = x + 1;
    state->SetField(Layout(cells, {5, 5}));
    state->SetNextBricks({1});
    return state;
}

// Rings: two cells of the bottom row hold every colour, so any ring in the third completes the row.
inline std::unique_ptr<GameState> RingsAt() {
    auto state = std::make_unique<GameStateRings>();
    std::vector<RingState> rings(9, RingState{{-1, -1, -1}});
    rings[0].State = {0, 1, 2};  // (0, 0)
    rings[3].State = {0, 1, 2};  // (1, 0)
    state->SetRings(std::move(rings));
    state->SetNextRings({0, -1, -1});
    state->SetColors(3);
    return state;
}

// Blocks: an empty field and three one-brick figures.
inline std::unique_ptr<GameState> BlocksAt() {
    auto state = std::make_unique<GameState1010>();
    state->SetField(std::vector<int>(100, 0));
    state->SetFigures({0, 0, 0});
    state->SetFigureRotations({0, 0, 0});
    state->SetFigureIndexes({1, 1, 1});
    return state;
}

inline std::unique_ptr<GameState> CountDownAt() { return FallingAt(IntLimit); }
inline std::unique_ptr<GameState> PowersOfTwoFallingAt() { return FallingAt(LargestPowerOfTwo); }
inline std::unique_ptr<GameState> SquareLinesAt() { return LinesAt({9, 9}); }
inline std::unique_ptr<GameState> HexagonalLinesAt() { return LinesAt({7, 9}); }

struct LimitCase {
    const char* name;
    std::string_view id;
    std::unique_ptr<GameState> (*store)();  // the state without its score
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.id; }
};

// One per game of the game list.
inline const LimitCase LimitCases[] = {
    {"CountDown", GameIds::CountDown, CountDownAt},
    {"Bricks2048", GameIds::Bricks2048, PowersOfTwoFallingAt},
    {"Move2048", GameIds::Move2048, PowersOfTwoFallingAt},
    {"Up2048", GameIds::Up2048, PowersOfTwoFallingAt},
    {"Lines", GameIds::Lines, SquareLinesAt},
    {"Hexagonal", GameIds::LinesHexagonal, HexagonalLinesAt},
    {"Get11", GameIds::Get11, Get11At},
    {"Merged", GameIds::Merged, MergedAt},
    {"Rings", GameIds::Rings, RingsAt},
    {"Blocks1010", GameIds::Blocks1010, BlocksAt},
};

}  // namespace quillet::puzzle_test
