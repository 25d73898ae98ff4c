#pragma once
// The leaderboard rank as the screens show it: "-" while it is unknown (0), else "#" with the rank
// as an English ordinal ("#1st", "#12th", "#22nd", "#101st").
#include <string>
#include <string_view>

namespace quillet {

std::string RankText(int rank);

// The player's leaderboard rank as the home and play screens show it: the rank the leaderboard last
// gave, or 0 (unknown) while the player has no best score, whose "rank" means nothing yet.
int PlayerRank();
// The same on `leaderboard`, for a game whose best score there is `best`.
int PlayerRank(std::string_view leaderboard, int best);

}  // namespace quillet
