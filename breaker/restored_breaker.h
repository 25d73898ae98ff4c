#pragma once
// Whether a brick-breaker game starts from the stored last game, checked from the stored values
// instead of trusted in place: only when the player asked for a resume and the stored game is a
// brick-breaker game, at turn 1 or later (a turn of 0 would start with no balls) and a score of 0 or
// more. The outcome spells out what was repaired.
#include <string_view>

namespace quillet {

struct RestoredBreaker {
    static constexpr int MaxTurn = 9999;  // a volley of that many balls is already far past any game

    bool resume = false;
    int turn = 1;
    int score = 0;
    // Repairs made to the stored values.
    bool turnRaised = false;    // stored turn below 1
    bool turnCapped = false;    // stored turn above MaxTurn
    bool scoreRaised = false;   // stored score below 0
    bool otherMode = false;     // a resume was asked for, but the stored game is of another mode
};

RestoredBreaker CheckRestoredBreaker(bool resumeAsked, std::string_view storedMode, int storedTurn, int storedScore);

}  // namespace quillet
