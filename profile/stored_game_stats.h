#pragma once
// One game's statistics as stored text, and the check that reads it back. The text is a JSON object
// {"played", "best", "total", "scored", "recent"}. Whatever the store holds, the reading gives figures
// the page can show: a field that is missing, of another kind or out of range reads as its default; a
// recent list keeps its whole, non-negative scores, at most the last ten; and the figures are made to
// agree (the best is at least every recent score, the scored games cover the recent list, the total
// is at least its sum and at most the best for each scored game, the games played are at least the
// scored ones). `repairs` says what was changed; empty
// when the text was taken as stored.
#include "profile/game_stats.h"

#include <string>
#include <string_view>

namespace quillet {

struct StoredGameStats {
    GameStats stats;
    std::string repairs;
    bool unreadable = false;  // not a JSON object at all: nothing of it could be taken
};

StoredGameStats ReadStoredGameStats(std::string_view text);
std::string StoredGameStatsText(const GameStats& stats);

}  // namespace quillet
