#pragma once
// Plays the get-11 game by itself, through taps on the field as a player would: it taps a brick of
// the largest group of equal bricks. It tires as a game goes on: every tap makes a tap on a random
// group likelier, so each game ends. Its randomness has its own seed, so a run repeats exactly.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class GameController_Get11;

class Get11Bot : public Component {
public:
    float thinkTime = 0.2f;
    float tiring = 1.0f / 60.0f;
    unsigned seed = 1;

    int tapsPlayed() const { return played; }

    // A cell of the largest group (ties: the first found, x-major); false when no group exists.
    static bool LargestGroup(const GameController_Get11& game, Vector2Int& cell, int& size);

protected:
    void Update() override;

private:
    GameController_Get11* Game();
    bool RandomGroup(const GameController_Get11& game, Vector2Int& cell);

    Ref<GameController_Get11> game;
    int framesUntilLookup = 0;
    bool thinking = false;
    float timer = 0;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
};

}  // namespace quillet
