#pragma once
// The leaderboard buttons of the home and play screens: with the game services ready, the best
// score is reported first so the board shows it, then the board opens; otherwise the services are
// started, so a later press finds them ready. Either way the player's rank is asked for again.
namespace quillet {

void OpenHighScoresWithBestScore();

}  // namespace quillet
