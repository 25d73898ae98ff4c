#pragma once
// Plays the path-lines game (square or hexagonal) by itself, through taps on the field as a player
// would: it takes the planner's move (PlanLinesMove), taps the brick and then the cell; when careless,
// a random brick to a random cell it can reach (PuzzleBot: tiring, its own seed).
#include "games/common/puzzle_bot.h"
#include "games/lines/lines_planner.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameController;

class LinesBot : public PuzzleBot {
public:
    float tapGap = 0.1f;  // between the brick and the cell

    LinesBot() { tiring = 1.0f / 150.0f; }

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Plan(bool careless) override;
    bool Act() override;

private:
    bool RandomMove(LinesMove& move);

    Ref<GameController> game;
    LinesMove planned;
    bool brickTapped = false;
    float timer = 0;
};

}  // namespace quillet
