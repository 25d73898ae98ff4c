#pragma once
// Checks a stored merged game before the controller uses it. Field numbers must lie in 1 … 7 (0 for
// an empty cell) and piece numbers in 1 … 6, all different; anything else starts a new game. A piece
// longer than a piece can be is cut to its first numbers, and a game stored without a piece (saved
// while a drop resolved) keeps its field and score and gets a new piece.
#include "core/state/game_state_merged.h"
#include "platform/engine/math.h"

#include <string>
#include <vector>

namespace quillet {

struct RestoredMerged {
    enum class Outcome {
        Restore,  // play on from the stored field
        NewGame,  // nothing usable was stored: empty field, score 0, a new piece
    };
    Outcome outcome = Outcome::NewGame;
    std::string reason;  // why a new game starts, for the log line (empty on a restore)
    // Numbers to place, in the stored layout (cell (x, y) at x · rows + y), 0 for an empty cell.
    std::vector<int> field;
    // The piece to offer again, in piece order; empty: draw a new piece.
    std::vector<int> piece;
};

// What to restore from `state` on a field of `bricksCount`, for pieces of at most `maxPieceBricks`.
RestoredMerged CheckRestoredMerged(const GameStateMerged& state, Vector2Int bricksCount, int maxPieceBricks);

}  // namespace quillet
