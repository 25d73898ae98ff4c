#pragma once
// The leaderboard buttons of the home and play screens: with the game services ready, the best
// score is reported first so the board shows it, then the board opens; otherwise the services are
// started, so a later press finds them ready. Either way the player's rank is asked for again.
#include <string_view>

namespace quillet {

// The board `leaderboard` with the best score `best` (the play screen: the hosted game's own).
void OpenLeaderboardWithBestScore(std::string_view leaderboard, int best);
// The high-score board with the count-down game's best (the home screen).
void OpenHighScoresWithBestScore();

}  // namespace quillet
