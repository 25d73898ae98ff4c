/*
 * Adds a finished game to the session's counters, the stored star total and the statistics; the
 * counters are raised before GameData::SaveData, which rolls up what they gained.
 */
#include "shell/flow/finished_game.h"

#include "platform/prefs/prefs_store.h"
#include "profile/game_data.h"
#include "profile/game_stats_store.h"
#include "shell/flow/play_manager.h"

namespace quillet {

void CountResultGame(PlayManager& session) {
    ++session.counters.countPlay;
    if (session.stars > 0) {
        session.counters.countAllStars += session.stars;
        // A missing total reads as 0, so the first game with stars creates the entry.
        PlayerPrefs::SetInt(GameData::Key::total_stars,
                            PlayerPrefs::GetInt(GameData::Key::total_stars, 0) + session.stars);
        PlayerPrefs::Save();
    }
    GameData::SaveData();
    GameStatsStore::Record(session.playedGameId, session.score);
}

void CountPanelGame(std::string_view gameId, int score) { GameStatsStore::Record(gameId, score); }

}  // namespace quillet
