#pragma once
// The check of a daily record read from the store: what to repair before it is used.
#include "core/daily/daily_record.h"

#include <string>
#include <vector>

namespace quillet {

struct CheckedDailyRecord {
    DailyRecord record;                // the record to use
    std::vector<std::string> repairs;  // what was wrong, one line each; empty when nothing was
};

// Numbers below 0 become 0; days after 9999-12-31 count as none; a streak without a last day, or
// longer than the days since 1970, starts over; the longest streak is at least the present one;
// entries of no known game, or repeating a game, are dropped.
CheckedDailyRecord CheckDailyRecord(DailyRecord record);

}  // namespace quillet
