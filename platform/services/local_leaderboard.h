#pragma once
// The leaderboard table of the game-services stand-in, kept in the same SQLite file as the
// preferences (table `leaderboard_scores`). A player's row keeps their best score.
#include "platform/prefs/sqlite_connection.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

class LocalLeaderboard {
public:
    // False (with the reason logged) when the file cannot be opened or the table made.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const { return connection.IsOpen(); }

    // Keeps the higher of the stored and the new score. False when the disk refused the write.
    bool Report(std::string_view leaderboardId, std::string_view player, std::int64_t score);
    std::optional<std::int64_t> BestScore(std::string_view leaderboardId, std::string_view player);
    // Players of this table with a score above `score`.
    std::int64_t CountAbove(std::string_view leaderboardId, std::int64_t score);

private:
    SqliteConnection connection;
    SqliteStatement report, best, above;
};

}  // namespace quillet
