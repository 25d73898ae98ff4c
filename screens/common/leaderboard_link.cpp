/*
 * Serves both leaderboard buttons with one function; the home screen's variant only supplies the
 * board and the stored best score.
 */
#include "screens/common/leaderboard_link.h"

#include "platform/services/game_services.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "shell/services/platform_links.h"

namespace quillet {

void OpenLeaderboardWithBestScore(std::string_view leaderboard, int best) {
    GameServices& games = PlatformLinks::Games();
    if (games.IsInitialized()) {
        games.ReportScore(leaderboard, best);
        games.ShowLeaderboardScreen(leaderboard);
    } else {
        games.Initialize();
    }
    // Runs even on a press that only started the services; without a game manager the request is
    // skipped.
    if (auto* manager = GameManager::Instance()) manager->CheckRank(leaderboard, best);
}

void OpenHighScoresWithBestScore() { OpenLeaderboardWithBestScore(GameServices::kHighScores, GameData::BestScore()); }

}  // namespace quillet
