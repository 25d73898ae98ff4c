#pragma once
// Plays the brick-breaker mode by itself through pointer events, as a player would: once the aim is
// free it looks at the lowest row that still holds something, picks there the column where the field
// holds the most items, presses at that item (aiming the launcher at it), holds a moment and lets go.
// A ready rocket is pressed first and sent up that column.
// Its randomness (which of equally dense columns, a small aim offset) has its own seed, so every run
// with the game's seed is the same. It lives on a long-lived object and finds the game by itself.
#include "breaker/ctr_game.h"
#include "core/contract/hosted_game.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <random>
#include <vector>

namespace quillet {

class BreakerBot final : public Component {
public:
    float thinkTime = 0.3f;  // game time before a press
    float holdTime = 0.1f;   // between the press and the release
    unsigned seed = 3;

    int shotsFired() const { return shots; }

    // Where the bot aims for this field, in world units; false when no row holds anything.
    static bool PickTarget(Vector2& target, std::mt19937& random);

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Holding, Rocket };

    // The mode's controller, looked up again only after a hosted game came or went: while another
    // game is played this bot costs nothing.
    CtrGame* Game();

    Ref<CtrGame> game;
    HostedGame::ChangeWatch gamesChanged;
    Phase phase = Phase::Waiting;
    float timer = 0;
    Vector2 aimCanvas;
    int shots = 0;
    std::mt19937 random{3};
    bool seeded = false;
};

}  // namespace quillet
