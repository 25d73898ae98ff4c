/*
 * Turns a leaderboard rank into display text, with 0 standing for "unknown" throughout.
 */
#include "screens/common/rank_text.h"

#include "platform/i18n/translate.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"

#include <fmt/format.h>

namespace quillet {

std::string RankText(int rank) {
    if (rank == 0) return "-";
    // TRANSLATORS: a leaderboard rank; {0} is the ordinal ("1st").
    return Format(tr("#{0}"), {Ordinal(static_cast<std::uint64_t>(rank))});
}
int PlayerRank() { return PlayerRank(GameManager::LeaderBoard_High_Scores, GameData::BestScore()); }

int PlayerRank(std::string_view leaderboard, int best) {
    const GameManager* manager = GameManager::instance.Get();
    // A missing manager and a best score of 0 both end as 0, which RankText shows as "-".
    return manager && best > 0 ? manager->RankOn(leaderboard) : 0;
}

}  // namespace quillet
