#pragma once
// Plays the count-down game by itself, as a player would: when a new brick appears it looks ahead
// (CountDownBotPlanner), steers the brick to the column it picked and drops it, through the same
// InputController events the tap controller raises (Move, then Down). It reads the game only through
// the controller's public view, so it can never do what a player cannot. The planner has no
// randomness: with the game's seed fixed, every run is the same.
//
// It may live anywhere (a long-lived object plays every count-down game it meets): it looks the
// controller up through GameController_CountDown::instance().
#include "games/countdown/count_down_bot_planner.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace quillet {

class GameController_CountDown;

class CountDownBot : public Component {
public:
    // How long the bot looks at a new brick before it steers, and how long it holds the press before
    // letting go (game time).
    float thinkTime = 0.15f;
    float holdTime = 0.05f;

    // Bricks the bot has dropped since it was created.
    int bricksPlayed() const { return played; }

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Holding };

    // The controller of the loaded scene; looked up again only every few frames while there is none.
    GameController_CountDown* Game();
    // A brick is being steered: the player may act.
    static bool IsSteering(const GameController_CountDown& game);
    int Plan(const GameController_CountDown& game);

    Ref<GameController_CountDown> game;
    int framesUntilLookup = 0;
    Phase phase = Phase::Waiting;
    float timer = 0;
    int played = 0;
    // Sized to the field when the bot first meets a game.
    CountDownBotPlanner planner{{0, 0}};
    CountDownSimulation board{{0, 0}};
};

}  // namespace quillet
