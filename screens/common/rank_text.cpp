#include "screens/common/rank_text.h"

#include "profile/game_data.h"
#include "shell/services/game_manager.h"

#include <fmt/format.h>

namespace quillet {

std::string RankText(int rank) {
    if (rank == 0) return "-";
    const char* suffix = "th";
    if (rank == 1) suffix = "st";
    else if (rank == 2) suffix = "nd";
    else if (rank == 3) suffix = "rd";
    return fmt::format("#{}{}", rank, suffix);
}

int PlayerRank() {
    const GameManager* manager = GameManager::instance.Get();
    return manager && GameData::BestScore() > 0 ? manager->myRank : 0;
}

}  // namespace quillet
