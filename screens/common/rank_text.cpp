#include "screens/common/rank_text.h"

#include "profile/game_data.h"
#include "shell/services/game_manager.h"

#include <fmt/format.h>

namespace quillet {

std::string RankText(int rank) {
    if (rank == 0) return "-";
    // English ordinals: 1st, 2nd, 3rd, 4th ... but 11th, 12th, 13th; again 21st, 22nd, 23rd.
    const char* suffix = "th";
    const int lastTwo = rank % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        if (rank % 10 == 1) suffix = "st";
        else if (rank % 10 == 2) suffix = "nd";
        else if (rank % 10 == 3) suffix = "rd";
    }
    return fmt::format("#{}{}", rank, suffix);
}

int PlayerRank() { return PlayerRank(GameManager::LeaderBoard_High_Scores, GameData::BestScore()); }

int PlayerRank(std::string_view leaderboard, int best) {
    const GameManager* manager = GameManager::instance.Get();
    return manager && best > 0 ? manager->RankOn(leaderboard) : 0;
}

}  // namespace quillet
