#pragma once
// Plays any falling game by itself, as a player would: when a new brick appears it looks ahead
// (FallingMovePlanner, by the game's own rules), steers the brick to the column it picked and drops it, through the same
// InputController events the tap controller raises (Move, then Down). It reads the game only through
// the controller's public view, so it can never do what a player cannot.
//
// A careful player of this game can go on for a very long time, so the bot tires: with every brick
// of a game it becomes likelier to drop a brick into a column picked at random (among those it can
// reach), and every game ends in a game over. It starts each new game fresh. Its randomness has its own seed: with the game's seed and this
// one fixed, every run is the same.
//
// It may live anywhere (a long-lived object plays every falling game it meets): it looks the
// controller up through FallingGameController::Current().
#include "core/contract/hosted_game.h"
#include "games/falling_loop/falling_move_planner.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class FallingGameController;
class FallingRuleSet;

class FallingBot : public Component {
public:
    // How long the bot looks at a new brick before it steers, and how long it holds the press before
    // letting go (game time).
    float thinkTime = 0.15f;
    float holdTime = 0.05f;
    // Chance of a careless drop added per brick of a game (1 / 250: careless every time after 250).
    float tiring = 1.0f / 250.0f;
    unsigned seed = 1;

    // Bricks the bot has dropped since it was created.
    int bricksPlayed() const { return played; }

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Holding };

    // The controller of the loaded scene; looked up again only after a hosted game came or went.
    FallingGameController* Game();
    int Plan(const FallingGameController& game);
    // A column the brick can reach, picked at random.
    int CarelessColumn(const FallingSimulation& board, Vector2Int falling);

    Ref<FallingGameController> game;
    HostedGame::ChangeWatch gamesChanged;
    Phase phase = Phase::Waiting;
    float timer = 0;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
    FallingMovePlanner moves;
};

}  // namespace quillet
