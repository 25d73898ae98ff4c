#pragma once
// Plays the path-lines game (square or hexagonal) by itself, through taps on the field as a player
// would: it picks the move that builds the largest group of equal bricks around the cell it sends a
// brick to, taps the brick and then the cell; when careless, a random brick to a random cell it can
// reach (PuzzleBot: tiring, its own seed).
#include "games/common/puzzle_bot.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameController;

class LinesBot : public PuzzleBot {
public:
    float tapGap = 0.1f;  // between the brick and the cell

    LinesBot() { tiring = 1.0f / 150.0f; }

    struct Move {
        Vector2Int from, to;
        int groupSize = 0;  // equal bricks around `to` once the brick is there, itself included
    };
    // The move building the largest group; false when no brick can move.
    static bool BestMove(const GameController& game, Move& best);

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Plan(bool careless) override;
    bool Act() override;

private:
    bool RandomMove(Move& move);

    Ref<GameController> game;
    Move planned;
    bool brickTapped = false;
    float timer = 0;
};

}  // namespace quillet
