#pragma once
// The rules of the streak and the best daily scores, on the record alone, so they can be tried with
// any calendar.
#include "core/daily/daily_record.h"

#include <string_view>

namespace quillet {

// What finishing a daily game did to the streak.
enum class StreakStep {
    Started,   // the first day that counted, or the first after a missed day: the streak is 1
    Extended,  // the day after the last one that counted: one day more
    SameDay,   // that day already counted (a replay): nothing changes
    Earlier,   // a day before the last one that counted (the clock went back): nothing changes
};

struct DailyFinish {
    StreakStep step = StreakStep::Started;
    bool newBest = false;
    int best = 0;    // the game's best daily score, this one included
    int streak = 0;  // the streak after this game
};

// Counts `day` for the streak; only the first finished daily game of a day counts.
StreakStep CountDay(DailyRecord& record, int day);

// A daily game of `game` dealt on `day` ended with `score`: counts the day and keeps the best.
DailyFinish FinishDailyGame(DailyRecord& record, std::string_view game, int day, int score);

// The streak to show on `today`: the stored one while it can still go on (its last day is today or
// yesterday, or lies ahead of a clock that went back), 0 once a day was missed.
int ShownStreak(const DailyRecord& record, int today);

// Whether a daily game of `today` already counted for the streak.
bool PlayedToday(const DailyRecord& record, int today);

}  // namespace quillet
