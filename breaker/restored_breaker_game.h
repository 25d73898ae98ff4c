#pragma once
// Checks the stored brick-breaker game before the mode places a block from it. Every key must be there
// with its kind, and every value one that play can reach: a turn of 1 to RestoredBreaker::MaxTurn, a
// score of 0 or more, 1 to `turn` balls, the launcher on the floor line, a meter of 0 to 25 turns, rows
// on distinct slots above the last one, each with at most one pickup and blocks in distinct columns
// whose points left are 1 to what they started with, and that no later than this turn. Anything else
// starts a new game; `reason` says why.
#include "breaker/saved_breaker_game.h"

#include <string>
#include <string_view>

namespace quillet {

struct RestoredBreakerGame {
    bool usable = false;
    std::string reason;
    SavedBreakerGame game;
};

RestoredBreakerGame CheckRestoredBreakerGame(std::string_view stored);

}  // namespace quillet
