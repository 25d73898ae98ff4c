#pragma once
// Draws the game services' leaderboard screen. Without one, the screen is written to the log.
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet {

class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;
    // `bestScore` is the local player's best on that leaderboard, if they have reported one.
    virtual void ShowLeaderboard(std::string_view leaderboardName, std::optional<std::int64_t> bestScore) = 0;
};

}  // namespace quillet
