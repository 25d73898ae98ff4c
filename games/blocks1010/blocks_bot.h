#pragma once
// Plays the block-placing game by itself, dragging figures as a player would: it presses a slot,
// moves the finger until the lifted figure's first brick sits over the cell it picked and lets go.
// It picks the placement that clears the most lines (then the one that touches the most taken
// cells and edges). It tires as a game goes on: every drop makes a random placement likelier, so
// each game ends. Its randomness has its own seed, so a run repeats exactly.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class GameController1010;

class BlocksBot : public Component {
public:
    float thinkTime = 0.2f;
    float liftTime = 0.15f;  // the figure settles above the finger (the lift takes 0.1 s)
    float tiring = 1.0f / 80.0f;
    unsigned seed = 1;

    int dropsPlayed() const { return played; }

    struct Placement {
        int slot = -1;
        Vector2Int anchor;
        int linesCleared = 0;
        int contacts = 0;
    };
    // The placement that clears most lines; false when no figure fits.
    static bool BestPlacement(const GameController1010& game, Placement& best);

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Pressed, Lifted, Moved };
    GameController1010* Game();
    bool RandomPlacement(const GameController1010& game, Placement& placement);
    Vector2 SlotCentre(const GameController1010& game, int slot) const;
    // The canvas point where the first brick of the planned figure must end.
    Vector2 TargetPoint(const GameController1010& game) const;

    Ref<GameController1010> game;
    int framesUntilLookup = 0;
    Phase phase = Phase::Waiting;
    float timer = 0;
    Placement planned;
    Vector2 finger;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
};

}  // namespace quillet
