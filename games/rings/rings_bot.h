#pragma once
// Plays the rings game by itself through the keyboard, as a player at a keyboard would: it picks
// the cell where the piece completes the most lines (ties go to the cell left fullest), holds the
// piece over it with the arrow keys and drops it with Enter. It tires as a game goes on: every piece
// makes a random cell likelier, so each game ends. Its randomness has its own seed, so a run
// repeats exactly.
#include "games/common/piece_key_pilot.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>

namespace quillet {

class GameController_Rings;

class RingsBot : public Component {
public:
    float thinkTime = 0.15f;  // before the first key of a move (game time)
    float tiring = 1.0f / 120.0f;
    unsigned seed = 1;

    int piecesPlayed() const { return played; }

    struct Choice {
        Vector2Int cell{-1, -1};
        int lines = 0;  // lines the piece completes there
    };
    // The cell where the piece completes the most lines; false when it fits nowhere. With
    // `random`, a cell drawn among those that take it instead.
    static bool ChooseCell(const GameController_Rings& game, Choice& chosen, std::mt19937* random = nullptr);

protected:
    void Update() override;

private:
    enum class Phase { Waiting, Thinking, Moving };
    GameController_Rings* Game();
    bool Ready(const GameController_Rings& game) const;

    Ref<GameController_Rings> game;
    int framesUntilLookup = 0;
    PieceKeyPilot keys;
    Phase phase = Phase::Waiting;
    float timer = 0;
    Choice planned;
    int played = 0;
    int playedInGame = 0;
    std::mt19937 random;
    bool seeded = false;
};

}  // namespace quillet
