#pragma once
// Checks a stored rings game before the controller uses it: exactly three slots per cell and in the
// piece, every slot −1 or a colour below `colorsCount`, and a stored number of colours in play from 1
// to the colours there are weights for. Anything else starts a new game. A piece of three empty slots
// is no piece: the stored cells are kept and a new piece is made for them.
#include "core/state/game_state_rings.h"
#include "games/rings/rings_rules.h"
#include "platform/engine/math.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

struct RestoredRings {
    enum class Outcome {
        Restore,  // play on from the stored cells
        NewGame,  // nothing usable was stored
    };
    Outcome outcome = Outcome::NewGame;
    std::string reason;  // why a new game starts, for the log line (empty on a restore)
    // The slots of every cell, cell (x, y) at x · rows + y.
    std::vector<RingsRules::Slots> cells;
    // The piece to offer again; nothing: make a new one (with the colours in play of the score).
    std::optional<RingsRules::Slots> piece;
    int colors = 0;  // colours in play, when the piece is restored
};

RestoredRings CheckRestoredRings(const GameStateRings& state, Vector2Int bricksCount, int colorsCount,
                                 int weightsCount);

}  // namespace quillet
