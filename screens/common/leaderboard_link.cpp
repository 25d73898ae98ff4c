#include "screens/common/leaderboard_link.h"

#include "platform/services/game_services.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "shell/services/platform_links.h"

namespace quillet {

void OpenHighScoresWithBestScore() {
    GameServices& games = PlatformLinks::Games();
    if (games.IsInitialized()) {
        games.ReportScore(GameServices::kHighScores, GameData::BestScore());
        games.ShowLeaderboardScreen(GameServices::kHighScores);
    } else {
        games.Initialize();
    }
    if (auto* manager = GameManager::Instance()) manager->Check_MyRank_Leaderboard_High_Scores();
}

}  // namespace quillet
