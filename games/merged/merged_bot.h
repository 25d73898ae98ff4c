#pragma once
// Plays the merged game by itself through the keyboard, as a player at a keyboard would: it picks
// the placement whose bricks form the largest group of equal numbers, turns the piece with Space,
// holds it over the cell with the arrow keys and drops it with Enter (PuzzleBot: tiring, its own
// seed).
#include "games/common/piece_key_pilot.h"
#include "games/common/puzzle_bot.h"
#include "platform/engine/math.h"

namespace quillet {

class GameController_Merged;

class MergedBot : public PuzzleBot {
public:
    float turnGap = 0.2f;  // between two turns: a turn takes 0.15 s

    struct Placement {
        Vector2Int first{-1, -1};  // cell of the piece's first brick
        int turns = 0;             // quarter turns clockwise from rest
        int groupSize = 0;         // the largest group of equal numbers a placed brick is part of
    };
    // The placement forming the largest group (the first found among equals); false when the piece
    // fits nowhere. With `random`, a placement drawn among those that fit instead.
    static bool ChoosePlacement(const GameController_Merged& game, Placement& chosen, std::mt19937* random = nullptr);

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Busy() override { return keys.Waiting(); }
    bool Plan(bool careless) override;
    bool Act() override;

private:
    Ref<GameController_Merged> game;
    PieceKeyPilot keys;
    Placement planned;
    float turnWait = 0;
};

}  // namespace quillet
