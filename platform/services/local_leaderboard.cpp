/*
 * Stores one row per leaderboard and player in SQLite and answers best-score and count queries
 * from it. Open creates the table and prepares three statements that the other methods bind, step
 * and reset on each call. Until Open has succeeded those statements are empty, and the methods
 * return false, nothing or zero.
 */
#include "platform/services/local_leaderboard.h"

#include "platform/system/wall_clock.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace quillet {

// Each step runs only while `rc` is still SQLITE_OK, so the first failure skips the rest and
// reaches the single cleanup block. The error from creating the folder is not checked, because a
// missing folder makes the open fail anyway.
bool LocalLeaderboard::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    int rc = connection.Open(file);
    if (rc == SQLITE_OK) rc = connection.Exec("PRAGMA journal_mode=WAL");
    // With WAL, NORMAL can lose the latest commits on a power cut but does not corrupt the
    // database.
    if (rc == SQLITE_OK) rc = connection.Exec("PRAGMA synchronous=NORMAL");
    if (rc == SQLITE_OK)
        rc = connection.Exec(
            "CREATE TABLE IF NOT EXISTS leaderboard_scores (leaderboard TEXT NOT NULL, player TEXT NOT NULL, "
            "score INTEGER NOT NULL, reported_at TEXT NOT NULL, PRIMARY KEY (leaderboard, player)) "
            "STRICT, WITHOUT ROWID");
    // The WHERE on the update keeps the best score: with 500 stored, reporting 300 leaves score
    // and time untouched, while 700 replaces both. The skipped update still ends in SQLITE_DONE,
    // so Report returns true for it.
    if (rc == SQLITE_OK)
        report = connection.Prepare(
            "INSERT INTO leaderboard_scores (leaderboard, player, score, reported_at) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (leaderboard, player) DO UPDATE SET score = excluded.score, "
            "reported_at = excluded.reported_at WHERE excluded.score > leaderboard_scores.score",
            &rc);
    if (rc == SQLITE_OK)
        best = connection.Prepare("SELECT score FROM leaderboard_scores WHERE leaderboard = ?1 AND player = ?2", &rc);
    if (rc == SQLITE_OK)
        above = connection.Prepare("SELECT COUNT(*) FROM leaderboard_scores WHERE leaderboard = ?1 AND score > ?2",
                                   &rc);
    if (rc != SQLITE_OK) {
        // The message is read before the connection closes, and the statements are finalized first
        // because they belong to that connection.
        spdlog::error("Cannot open the leaderboard in {}: {}.", file.string(), connection.ErrorMessage());
        report.Finalize();
        best.Finalize();
        above.Finalize();
        connection.Close();
        return false;
    }
    return true;
}

bool LocalLeaderboard::Report(std::string_view leaderboardId, std::string_view player, std::int64_t score) {
    if (!report) return false;
    const std::string now = UtcIsoText(std::chrono::system_clock::now());
    report.BindText(1, leaderboardId);
    report.BindText(2, player);
    report.BindInt(3, score);
    report.BindText(4, now);
    const int rc = report.Step();
    // Reset on success and failure alike, since SQLite refuses new bindings on a statement that is
    // still mid-run.
    report.Reset();
    if (rc != SQLITE_DONE) {
        spdlog::error("Cannot store the score on leaderboard {}: {}.", leaderboardId, connection.ErrorMessage());
        return false;
    }
    return true;
}

std::optional<std::int64_t> LocalLeaderboard::BestScore(std::string_view leaderboardId, std::string_view player) {
    if (!best) return std::nullopt;
    best.BindText(1, leaderboardId);
    best.BindText(2, player);
    std::optional<std::int64_t> score;
    if (best.Step() == SQLITE_ROW) score = best.ColumnInt(0);
    // The SELECT has stopped on a row; without the reset it would hold its read transaction open.
    best.Reset();
    return score;
}

std::int64_t LocalLeaderboard::CountAbove(std::string_view leaderboardId, std::int64_t score) {
    if (!above) return 0;
    above.BindText(1, leaderboardId);
    above.BindInt(2, score);
    // An unknown leaderboard also gives 0, as COUNT(*) returns a row even when nothing matches.
    std::int64_t count = 0;
    if (above.Step() == SQLITE_ROW) count = above.ColumnInt(0);
    above.Reset();
    return count;
}

}  // namespace quillet
