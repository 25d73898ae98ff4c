/*
 * Keeps each game's figures as text under a key of its own. Recording a game reads the whole
 * record, adds the score and writes it all back, so two overlapping calls for one game could lose
 * a score.
 */
#include "profile/game_stats_store.h"

#include "platform/prefs/prefs_store.h"
#include "profile/stored_game_stats.h"

#include <spdlog/spdlog.h>

namespace quillet {

std::string GameStatsStore::KeyOf(std::string_view gameId) { return std::string(KeyPrefix) + std::string(gameId); }

bool GameStatsStore::Has(std::string_view gameId) { return PlayerPrefs::HasKey(KeyOf(gameId)); }

GameStats GameStatsStore::Read(std::string_view gameId) {
    const std::string key = KeyOf(gameId);
    if (!PlayerPrefs::HasKey(key)) return {};
    StoredGameStats stored = ReadStoredGameStats(PlayerPrefs::GetString(key));
    if (!stored.repairs.empty()) spdlog::warn("{}: read with repairs: {}", key, stored.repairs);
    return std::move(stored.stats);
}

void GameStatsStore::Write(std::string_view gameId, const GameStats& stats) {
    PlayerPrefs::SetString(KeyOf(gameId), StoredGameStatsText(stats));
}

void GameStatsStore::Record(std::string_view gameId, int score) {
    // An empty identifier would make the bare prefix a key.
    if (gameId.empty()) return;
    const std::string key = KeyOf(gameId);
    GameStats stats = Read(gameId);
    // Read answers an unreadable record with zeroed figures, and Write below replaces the text, so
    // the raw text has to be copied aside before that.
    if (PlayerPrefs::HasKey(key)) {
        const std::string text = PlayerPrefs::GetString(key);
        const std::string aside = key + std::string(UnreadableSuffix);
        if (ReadStoredGameStats(text).unreadable && !text.empty() && !PlayerPrefs::HasKey(aside)) {
            spdlog::warn("{}: unreadable, kept as {} before it is started afresh", key, aside);
            PlayerPrefs::SetString(aside, text);
        }
    }
    stats.Add(score);
    Write(gameId, stats);
}

}  // namespace quillet
