/*
 * Counts in the player's preferences how often a star total was reached; StarRecordKey alone
 * decides which totals have a record.
 */
#include "games/countdown/count_down_rules.h"

#include "platform/prefs/prefs_store.h"

namespace quillet::CountDownRules {

namespace {
constexpr int LowestRecordedStars = 6;
constexpr int HighestRecordedStars = 16;
}  // namespace

std::optional<std::string> StarRecordKey(int stars) {
    if (stars < LowestRecordedStars || stars > HighestRecordedStars) return std::nullopt;
    // The key carries the highest new number, not the total: 6 stars give "open_block_number_10",
    // 16 give "open_block_number_20".
    return "open_block_number_" + std::to_string(HighestNewNumber(stars));
}

void RecordsStars(int stars) {
    const auto key = StarRecordKey(stars);
    if (!key) return;
    PlayerPrefs::SetInt(*key, PlayerPrefs::HasKey(*key) ? PlayerPrefs::GetInt(*key) + 1 : 1);
}

}  // namespace quillet::CountDownRules
