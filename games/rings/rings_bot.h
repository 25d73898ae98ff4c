#pragma once
// Plays the rings game by itself through the keyboard, as a player at a keyboard would: it takes
// the planner's cell (PlanRingsCell), holds the piece over it with the arrow keys and drops it with
// Enter (PuzzleBot: tiring, its own seed).
#include "games/common/piece_key_pilot.h"
#include "games/common/puzzle_bot.h"
#include "games/rings/rings_planner.h"
#include "platform/engine/math.h"

namespace quillet {

class GameController_Rings;

class RingsBot : public PuzzleBot {
public:
    RingsBot() { tiring = 1.0f / 120.0f; }

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Busy() override { return keys.Waiting(); }
    bool Plan(bool careless) override;
    bool Act() override;

private:
    Ref<GameController_Rings> game;
    PieceKeyPilot keys;
    RingsChoice planned;
};

}  // namespace quillet
