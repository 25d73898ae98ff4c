#pragma once
// Plays the rings game by itself through the keyboard, as a player at a keyboard would: it picks
// the cell where the piece completes the most lines (ties go to the cell left fullest), holds the
// piece over it with the arrow keys and drops it with Enter (PuzzleBot: tiring, its own seed).
#include "games/common/piece_key_pilot.h"
#include "games/common/puzzle_bot.h"
#include "platform/engine/math.h"

namespace quillet {

class GameController_Rings;

class RingsBot : public PuzzleBot {
public:
    RingsBot() { tiring = 1.0f / 120.0f; }

    struct Choice {
        Vector2Int cell{-1, -1};
        int lines = 0;  // lines the piece completes there
    };
    // The cell where the piece completes the most lines; false when it fits nowhere. With
    // `random`, a cell drawn among those that take it instead.
    static bool ChooseCell(const GameController_Rings& game, Choice& chosen, std::mt19937* random = nullptr);

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Busy() override { return keys.Waiting(); }
    bool Plan(bool careless) override;
    bool Act() override;

private:
    Ref<GameController_Rings> game;
    PieceKeyPilot keys;
    Choice planned;
};

}  // namespace quillet
