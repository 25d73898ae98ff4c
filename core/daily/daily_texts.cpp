#include "core/daily/daily_texts.h"

#include <fmt/format.h>

namespace quillet {

std::string StreakText(int days) { return days > 0 ? fmt::format("{}-DAY STREAK", days) : "NO STREAK YET"; }

std::string DailyOutcomeText(const DailyOutcome& outcome) {
    return fmt::format("{} \u00b7 {}", outcome.counted ? "DAILY" : "DAILY REPLAY", StreakText(outcome.finish.streak));
}

}  // namespace quillet
