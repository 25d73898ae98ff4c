#pragma once
// A stored falling game of `id` with `score` that the next landing ends: the middle column full of
// bricks that touch no equal neighbour, the falling brick in its top cell.
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing {

inline void StoreFallingGameAboutToEnd(std::string_view id, int score) {
    constexpr int Rows = 8;
    auto state = std::make_shared<GameState2048Bricks>();
    std::vector<int> field(static_cast<std::size_t>(5 * Rows), 0);
    // The count-down game's numbers count down from 9; the others' are powers of two.
    const bool countDown = id == GameIds::CountDown;
    for (int y = 0; y < Rows - 1; ++y)
        field[static_cast<std::size_t>(2 * Rows + y)] = countDown ? 5 + y % 2 : (y % 2 == 0 ? 2 : 4);
    field[static_cast<std::size_t>(2 * Rows + Rows - 1)] = countDown ? 9 : 16;
    state->SetField(field);
    state->SetCurrentBrick({2, Rows - 1});
    state->SetNextBrick(countDown ? 3 : 8);
    state->SetScore(score);
    UserProgress::Current().SetGameState(std::string(id), state);
}

}  // namespace quillet::testing
