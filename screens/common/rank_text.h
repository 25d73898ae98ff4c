#pragma once
// The leaderboard rank as the screens show it: "-" while it is unknown (0), else "#" with the rank
// and its English suffix: "st", "nd", "rd" for 1, 2, 3 and "th" for every other rank (so 11, 21 and
// 22 all take "th").
#include <string>

namespace quillet {

std::string RankText(int rank);

}  // namespace quillet
