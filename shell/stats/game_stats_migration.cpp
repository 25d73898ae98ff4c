/*
 * Builds one GameStats for each listed game from the older scores and play count, and writes it
 * only where no record exists and there is something to carry. Who played is settled before the
 * loop, since the play count depends on comparing two games. The marker is set last, so a run cut
 * short before it starts over and skips games that already have a record.
 */
#include "shell/stats/game_stats_migration.h"

#include "core/state/game_ids.h"
#include "core/state/game_state.h"
#include "platform/prefs/prefs_store.h"
#include "profile/game_data.h"
#include "profile/game_stats_store.h"
#include "shell/stats/stat_games.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {
namespace {

// The top score of the puzzle's stored game, read apart from UserProgress so that its cache of
// typed states is left alone.
int StoredTopScore(std::string_view gameId) {
    if (!PlayerPrefs::HasKey(gameId)) return 0;
    GameState state;
    if (!state.FromJson(PlayerPrefs::GetString(gameId), gameId)) return 0;
    return std::max(state.TopScore(), 0);
}

// Never negative, so 0 means no best. A stored count-down top score of 300 with a BestScore of 500
// gives 500.
int OlderBest(std::string_view gameId) {
    if (gameId == SavedMode::BrickBreaker) return std::max(GameData::BestScoreBreaker(), 0);
    const int stored = StoredTopScore(gameId);
    return gameId == GameIds::CountDown ? std::max(stored, GameData::BestScore()) : stored;
}

}  // namespace

void MigrateGameStats() {
    if (PlayerPrefs::HasKey(GameStatsStore::MigratedKey)) return;
    const int countDownBest = OlderBest(GameIds::CountDown);
    const int shooterBest = OlderBest(SavedMode::BrickBreaker);
    const bool countDownPlayed = countDownBest > 0;
    const bool shooterPlayed = shooterBest > 0 || GameData::CountBreakBricks() > 0;
    const int resultGames = std::max(GameData::CountPlay(), 0);

    int carried = 0;
    for (const StatGame& game : StatGames()) {
        if (GameStatsStore::Has(game.id)) continue;
        GameStats stats;
        stats.best = OlderBest(game.id);
        // Unequal means exactly one of the two was played: a count-down best of 500, no shooter
        // traces and 12 plays give the count-down game 12.
        if (countDownPlayed != shooterPlayed) {
            const bool played = game.id == GameIds::CountDown ? countDownPlayed
                                : game.id == SavedMode::BrickBreaker ? shooterPlayed
                                                                      : false;
            if (played) stats.played = resultGames;
        }
        if (stats.best == 0 && stats.played == 0) continue;
        GameStatsStore::Write(game.id, stats);
        ++carried;
    }
    // Set even when nothing was carried, so an empty profile is not searched again.
    PlayerPrefs::SetInt(GameStatsStore::MigratedKey, 1);
    if (carried > 0) spdlog::info("Statistics of {} games carried over from the profile", carried);
}

}  // namespace quillet
