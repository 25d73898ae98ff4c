#pragma once
// The step back a puzzle game keeps beside its saved game, under the game's identifier + "_Undo": the
// game's stored state before its last move, the pieces on offer that state does not keep, the tokens
// and stars the player had when the move began and what the move earned (an undo takes that back),
// and the undos left in this game without an advert.
//
// Stored as one JSON object, keys in this order: state, pieces, coinsBefore, starsBefore, coinsEarned,
// starsEarned, settled, freeUndos.
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct UndoRecord {
    static constexpr int FreeUndosPerGame = 1;

    std::string state;        // the stored state before the last move; empty when there is no step back
    std::vector<int> pieces;  // the pieces on offer then that the stored state does not keep
    int coinsBefore = 0;      // the tokens and stars when the move began
    int starsBefore = 0;
    int coinsEarned = 0;      // what the move earned, known once it came to rest
    int starsEarned = 0;
    bool settled = true;      // false from the move's start until it came to rest
    int freeUndos = FreeUndosPerGame;

    bool HasStep() const { return !state.empty(); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("state", self.state);
        visit("pieces", self.pieces);
        visit("coinsBefore", self.coinsBefore);
        visit("starsBefore", self.starsBefore);
        visit("coinsEarned", self.coinsEarned);
        visit("starsEarned", self.starsEarned);
        visit("settled", self.settled);
        visit("freeUndos", self.freeUndos);
    }
};

// The preference key of game `gameId`'s record.
std::string UndoKey(std::string_view gameId);

struct StoredUndo {
    bool usable = false;
    std::string reason;  // why the stored text is not usable (empty when it is)
    UndoRecord record;   // the stored record when usable, else a record without a step back
};

// Checks a stored record before a game relies on it: a JSON object whose state is empty or a JSON
// object itself, whose counters lie within what play reaches (tokens within the counter limit, stars
// within the star limit, nothing below 0), whose pieces are 0 or more and whose free undos are between
// 0 and FreeUndosPerGame. Anything else gives a record without a step back and without a free undo
// (a damaged record gives nothing away); `reason` says why.
StoredUndo CheckStoredUndo(std::string_view text);

}  // namespace quillet
