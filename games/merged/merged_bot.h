#pragma once
// Plays the merged game by itself through the keyboard, as a player at a keyboard would: it picks
// the placement whose bricks form the largest group of equal numbers, turns the piece with Space,
// holds it over the cell with the arrow keys and drops it with Enter. It tires as a game goes on:
// every piece makes a random placement likelier, so each game ends. Its randomness has its own
// seed, so a run repeats exactly.
#include "games/common/piece_key_pilot.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class GameController_Merged;

class MergedBot : public Component {
public:
    float thinkTime = 0.15f;  // before the first key of a placement (game time)
    float turnGap = 0.2f;     // between two turns: a turn takes 0.15 s
    float tiring = 1.0f / 200.0f;
    unsigned seed = 1;

    int piecesPlayed() const { return played; }

    struct Placement {
        Vector2Int first{-1, -1};  // cell of the piece's first brick
        int turns = 0;             // quarter turns clockwise from rest
        int groupSize = 0;         // the largest group of equal numbers a placed brick is part of
    };
    // The placement forming the largest group (the first found among equals); false when the piece
    // fits nowhere. With `random`, a placement drawn among those that fit instead.
    static bool ChoosePlacement(const GameController_Merged& game, Placement& chosen, std::mt19937* random = nullptr);

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Turning, Moving };
    GameController_Merged* Game();
    bool Ready(const GameController_Merged& game) const;

    Ref<GameController_Merged> game;
    int framesUntilLookup = 0;
    PieceKeyPilot keys;
    Phase phase = Phase::Waiting;
    float timer = 0;
    Placement planned;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
};

}  // namespace quillet
