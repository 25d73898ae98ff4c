/*
 * Folds each finished game into the counters and the recent list, and works out the mean only when
 * asked.
 */
#include "profile/game_stats.h"

#include <algorithm>
#include <limits>

namespace quillet {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr std::int64_t TotalMax = std::numeric_limits<std::int64_t>::max();

}  // namespace

void GameStats::Add(int score) {
    const int kept = std::max(score, 0);
    if (played < IntMax) ++played;
    // The average needs total and scored to move together: a full counter stops both.
    if (scored < IntMax && total <= TotalMax - kept) {
        ++scored;
        total += kept;
    }
    best = std::max(best, kept);
    recent.push_back(kept);
    // Drops from the front, so an eleventh score pushes out the oldest.
    if (recent.size() > RecentCount) recent.erase(recent.begin(), recent.end() - RecentCount);
}

std::optional<int> GameStats::Average() const {
    if (scored <= 0 || total < 0) return std::nullopt;
    // Halves round up without floating point: total 7 over 2 games gives 3, remainder 1, and 1 * 2
    // >= 2 makes it 4.
    const std::int64_t mean = total / scored + (total % scored * 2 >= scored ? 1 : 0);
    return static_cast<int>(std::min<std::int64_t>(mean, IntMax));
}

}  // namespace quillet
