#pragma once
// Which day it is for the daily challenge: the player's local calendar date, or the one a test or
// the command line (--daily-date) fixed.
#include "platform/system/calendar_date.h"

#include <functional>

namespace quillet {

class DailyClock {
public:
    static CalendarDate Today();
    static int TodayNumber() { return DayNumber(Today()); }
    // Replaces the calendar (a fake clock); an empty function brings the local calendar back.
    static void Set(std::function<CalendarDate()> today);
};

}  // namespace quillet
