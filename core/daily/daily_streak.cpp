/*
 * Works out the streak and best scores by changing the record passed in; saving it is left to the
 * caller.
 */
#include "core/daily/daily_streak.h"

#include <algorithm>

namespace quillet {

StreakStep CountDay(DailyRecord& record, int day) {
    StreakStep step = StreakStep::Started;
    if (record.lastDay > 0 && day == record.lastDay) return StreakStep::SameDay;
    if (record.lastDay > 0 && day < record.lastDay) return StreakStep::Earlier;
    // With last day 100 and a streak of 3, day 101 makes it 4, while day 102 starts again at 1.
    if (record.lastDay > 0 && day == record.lastDay + 1 && record.streak > 0) {
        ++record.streak;
        step = StreakStep::Extended;
    } else {
        record.streak = 1;
    }
    record.lastDay = day;
    record.longestStreak = std::max(record.longestStreak, record.streak);
    return step;
}

DailyFinish FinishDailyGame(DailyRecord& record, std::string_view game, int day, int score) {
    DailyFinish finish;
    finish.step = CountDay(record, day);
    DailyGameRecord& entry = record.Entry(game);
    // Compared before the best is raised; an equal score is no new best, nor is a first score of
    // 0.
    finish.newBest = score > entry.best;
    entry.best = std::max(entry.best, score);
    finish.best = entry.best;
    finish.streak = ShownStreak(record, day);
    return finish;
}

int ShownStreak(const DailyRecord& record, int today) {
    if (record.lastDay <= 0) return 0;
    // A last day of 100 still shows its streak on day 101, and 0 from day 102.
    return today <= record.lastDay + 1 ? record.streak : 0;
}

bool PlayedToday(const DailyRecord& record, int today) { return record.lastDay > 0 && record.lastDay == today; }

}  // namespace quillet
