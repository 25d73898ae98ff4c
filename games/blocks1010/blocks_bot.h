#pragma once
// Plays the block-placing game by itself, dragging figures as a player would: it presses a slot,
// moves the finger until the lifted figure's first brick sits over the cell it picked and lets go.
// It takes the planner's placement (PlanBlocksPlacement); when careless, a random placement that fits (PuzzleBot: tiring, its own seed).
#include "games/blocks1010/blocks_planner.h"
#include "games/common/puzzle_bot.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameController1010;

class BlocksBot : public PuzzleBot {
public:
    float liftTime = 0.15f;  // the figure settles above the finger (the lift takes 0.1 s)

    BlocksBot() {
        thinkTime = 0.2f;
        tiring = 1.0f / 80.0f;
    }

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Plan(bool careless) override;
    bool Act() override;

private:
    // The steps of one drag: press the slot, lift the figure, hold it over the cell, let go.
    enum class Step { None, Press, Lift, Hold, Release };
    bool RandomPlacement(BlocksPlacement& placement);
    Vector2 SlotCentre(int slot) const;
    // The canvas point where the first brick of the planned figure must end.
    Vector2 TargetPoint() const;

    Ref<GameController1010> game;
    Step step = Step::None;
    float timer = 0;
    BlocksPlacement planned;
    Vector2 finger;
};

}  // namespace quillet
