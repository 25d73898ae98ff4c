/*
 * Turns the live field into a board of plain numbers with the falling brick set aside, then has
 * the look-ahead choose a column from that board, so Load must run before BestColumn.
 */
#include "games/falling_loop/falling_move_planner.h"

#include "games/falling_loop/falling_game_controller.h"

namespace quillet {

const FallingSimulation& FallingMovePlanner::Load(const FallingGameController& game) {
    const Vector2Int size = game.bricksCount;
    // Rule sets are compared by address, so another instance rebuilds both the board and the
    // planner.
    if (!board || board->Size() != size || &board->Rules() != &game.Rules()) {
        board.emplace(size, game.Rules());
        planner.emplace(size, game.Rules());
    }
    board->Clear();
    const Vector2Int falling = game.CurrentBrick();
    // Stays 0 when the falling cell holds no number.
    fallingNumber = 0;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            int number = 0;
            if (!game.TryGetNumber({x, y}, number)) continue;
            if (Vector2Int{x, y} == falling)
                fallingNumber = number;
            else
                board->Set({x, y}, number);
        }
    return *board;
}

int FallingMovePlanner::BestColumn(const FallingGameController& game) {
    return planner->ChooseColumn(*board, game.CurrentBrick(), fallingNumber, game.NextNumber());
}

}  // namespace quillet
