#pragma once
// Plays the merged game by itself through the keyboard, as a player at a keyboard would: it takes
// the planner's placement (PlanMergedPlacement), turns the piece with Space,
// holds it over the cell with the arrow keys and drops it with Enter (PuzzleBot: tiring, its own
// seed).
#include "games/common/piece_key_pilot.h"
#include "games/common/puzzle_bot.h"
#include "games/merged/merged_planner.h"
#include "platform/engine/math.h"

namespace quillet {

class GameController_Merged;

class MergedBot : public PuzzleBot {
public:
    float turnGap = 0.2f;  // between two turns: a turn takes 0.15 s

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Busy() override { return keys.Waiting(); }
    bool Plan(bool careless) override;
    bool Act() override;

private:
    Ref<GameController_Merged> game;
    PieceKeyPilot keys;
    MergedPlacement planned;
    float turnWait = 0;
};

}  // namespace quillet
