#pragma once
// Plays the get-11 game by itself, through taps on the field as a player would: it taps the
// planner's brick (PlanGet11Tap, of the largest group of equal bricks), or when careless a brick of
// a random group (PuzzleBot: tiring, its own seed).
#include "games/common/puzzle_bot.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameController_Get11;

class Get11Bot : public PuzzleBot {
public:
    Get11Bot() {
        thinkTime = 0.2f;
        tiring = 1.0f / 60.0f;
    }

protected:
    HostedGame* FindGame() override;
    bool Ready() override;
    bool Plan(bool careless) override;
    bool Act() override;

private:
    bool RandomGroup(Vector2Int& cell);

    Ref<GameController_Get11> game;
    Vector2Int planned;
};

}  // namespace quillet
