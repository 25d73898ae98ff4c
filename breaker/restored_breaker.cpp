/*
 * Turns the stored mode, turn and score into start values for a game, pulling numbers that are out
 * of range to the nearest limit and flagging each repair.
 */
#include "breaker/restored_breaker.h"

#include "profile/game_data.h"

namespace quillet {

RestoredBreaker CheckRestoredBreaker(bool resumeAsked, std::string_view storedMode, int storedTurn, int storedScore) {
    RestoredBreaker out;
    if (!resumeAsked) return out;
    // Another mode's turn and score are left unread, so the defaults stand.
    if (storedMode != SavedMode::BrickBreaker) {
        out.otherMode = true;
        return out;
    }
    out.resume = true;
    out.turn = storedTurn;
    if (out.turn < 1) {
        out.turn = 1;
        out.turnRaised = true;
    } else if (out.turn > RestoredBreaker::MaxTurn) {
        out.turn = RestoredBreaker::MaxTurn;
        out.turnCapped = true;
    }
    out.score = storedScore;
    if (out.score < 0) {
        out.score = 0;
        out.scoreRaised = true;
    }
    return out;
}

}  // namespace quillet
