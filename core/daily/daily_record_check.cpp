/*
 * Makes a loaded daily record consistent, noting each repair as a line of text for the caller to
 * log. The last day is settled first, because the streak is judged against it, and the longest
 * streak is then judged against the settled streak. Game entries are copied one by one into a new
 * list, which keeps their order.
 */
#include "core/daily/daily_record_check.h"

#include "core/state/game_ids.h"
#include "platform/system/calendar_date.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillet {
namespace {

void AtLeastZero(int& value, const char* name, std::vector<std::string>& repairs) {
    if (value >= 0) return;
    repairs.push_back(fmt::format("{} {} below 0", name, value));
    value = 0;
}

// A negative day becomes 0 in the first step and so passes the upper limit, which gives one repair
// line, not two.
void KnownDay(int& day, const char* name, std::vector<std::string>& repairs) {
    AtLeastZero(day, name, repairs);
    if (day <= kLastDayNumber) return;
    repairs.push_back(fmt::format("{} {} after 9999-12-31", name, day));
    day = 0;
}

bool IsGameId(std::string_view id) {
    return std::find(GameIds::All.begin(), GameIds::All.end(), id) != GameIds::All.end();
}

}  // namespace

CheckedDailyRecord CheckDailyRecord(DailyRecord record) {
    std::vector<std::string> repairs;
    KnownDay(record.lastDay, "last day", repairs);
    AtLeastZero(record.streak, "streak", repairs);
    AtLeastZero(record.longestStreak, "longest streak", repairs);
    // Day 0 is 1970-01-01, so a streak ending on day 10 can hold at most 11 days; 12 is reset to
    // 0. A last day just cleared by KnownDay takes its streak with it.
    if (record.streak > 0 && (record.lastDay == 0 || record.streak > record.lastDay + 1)) {
        repairs.push_back(fmt::format("streak {} cannot end on day {}", record.streak, record.lastDay));
        record.streak = 0;
    }
    if (record.longestStreak > kLastDayNumber + 1) {
        repairs.push_back(fmt::format("longest streak {} longer than the calendar", record.longestStreak));
        record.longestStreak = 0;
    }
    // Runs after both resets above, so a longest streak set to 0 there is raised again to the
    // present one: 0 with a streak of 5 becomes 5.
    if (record.longestStreak < record.streak) {
        repairs.push_back(fmt::format("longest streak {} shorter than streak {}", record.longestStreak, record.streak));
        record.longestStreak = record.streak;
    }

    std::vector<DailyGameRecord> games;
    for (DailyGameRecord& entry : record.games) {
        if (!IsGameId(entry.game)) {
            repairs.push_back(fmt::format("entry of unknown game '{}' dropped", entry.game));
            continue;
        }
        // Compares with the entries already kept, so the first entry of a game wins and a later
        // one is dropped even if its best is higher.
        const bool repeated = std::any_of(games.begin(), games.end(),
                                          [&](const DailyGameRecord& kept) { return kept.game == entry.game; });
        if (repeated) {
            repairs.push_back(fmt::format("second entry of '{}' dropped", entry.game));
            continue;
        }
        AtLeastZero(entry.best, "best", repairs);
        KnownDay(entry.day, "day", repairs);
        AtLeastZero(entry.draws, "draws", repairs);
        if (entry.draws > DailyGameRecord::MaxDraws) {
            // Skipping that many words would stall the game's start for seconds: deal from the start.
            repairs.push_back(fmt::format("draws {} beyond any day's game", entry.draws));
            entry.draws = 0;
        }
        games.push_back(std::move(entry));
    }
    record.games = std::move(games);
    return {std::move(record), std::move(repairs)};
}

}  // namespace quillet
