#pragma once
// Calendar dates and their day numbers (days since 1970-01-01), worked out with whole-number
// arithmetic so every machine agrees on them, and the local date of a wall-clock time.
#include "platform/system/wall_clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    bool operator==(const CalendarDate&) const = default;
};

// The latest date handled: day numbers run from 0 (1970-01-01) to the day number of 9999-12-31.
inline constexpr int kLastDayNumber = 2932896;

int DayNumber(const CalendarDate& date);
// The date of a day number from 0 to kLastDayNumber.
CalendarDate DateOfDay(int dayNumber);
// "2027-01-04".
std::string DateText(const CalendarDate& date);
// A date written as "YYYY-MM-DD" that exists, from 1970-01-01 to 9999-12-31; nullopt otherwise.
std::optional<CalendarDate> ParseDate(std::string_view text);
// The date the player's calendar shows at `time`, in the local time zone.
CalendarDate LocalDateOf(WallTime time);

}  // namespace quillet
