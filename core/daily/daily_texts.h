#pragma once
// The words the screens use for the daily challenge.
#include "core/daily/daily_game.h"

#include <string>

namespace quillet {

// "1-DAY STREAK", "12-DAY STREAK"; "NO STREAK YET" for 0.
std::string StreakText(int days);
// The line over a finished daily game: "DAILY · 3-DAY STREAK", or for a replay of a day that already
// counted "DAILY REPLAY · 3-DAY STREAK".
std::string DailyOutcomeText(const DailyOutcome& outcome);

}  // namespace quillet
