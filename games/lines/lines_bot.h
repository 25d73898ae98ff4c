#pragma once
// Plays the path-lines game (square or hexagonal) by itself, through taps on the field as a player
// would: it picks the move that builds the largest group of equal bricks around the cell it sends a
// brick to, taps the brick and then the cell. It tires as a game goes on: every move makes a random
// move likelier, so each game ends. Its randomness has its own seed, so a run repeats exactly.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>
#include <vector>

namespace quillet {

class GameController;

class LinesBot : public Component {
public:
    float thinkTime = 0.15f;  // before the first tap of a move (game time)
    float tapGap = 0.1f;      // between the brick and the cell
    float tiring = 1.0f / 150.0f;
    unsigned seed = 1;

    int movesPlayed() const { return played; }

    struct Move {
        Vector2Int from, to;
        int groupSize = 0;  // equal bricks around `to` once the brick is there, itself included
    };
    // The move building the largest group; false when no brick can move.
    static bool BestMove(const GameController& game, Move& best);

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, CellTap };
    GameController* Game();
    bool RandomMove(const GameController& game, Move& move);

    Ref<GameController> game;
    int framesUntilLookup = 0;
    Phase phase = Phase::Waiting;
    float timer = 0;
    Move planned;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
};

}  // namespace quillet
