#pragma once
// The leaderboard rank as the screens show it: "-" while it is unknown (0), else "#" with the rank
// and its English suffix: "st", "nd", "rd" for 1, 2, 3 and "th" for every other rank (so 11, 21 and
// 22 all take "th").
#include <string>

namespace quillet {

std::string RankText(int rank);

// The player's leaderboard rank as every screen shows it (home, ranking): the rank the leaderboard
// last gave, or 0 (unknown) while the player has no best score, whose "rank" means nothing yet.
int PlayerRank();

}  // namespace quillet
