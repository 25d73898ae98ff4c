/*
 * Builds the list of reminders with their delays in seconds, counted from the moment of
 * scheduling. Entries point to the two shared texts, and GameManager compares those addresses to
 * decide where to pause, so a copied text would not be recognized.
 */
#include "shell/services/notification_schedule.h"

namespace quillet {
namespace {

constexpr double kHour = 60.0 * 60.0;
constexpr double kDay = 24.0 * kHour;
constexpr double kFiveMinutes = 5.0 * 60.0;

}  // namespace

// The daily reminder brings the player to the day's new daily challenge.
const NotificationText NotificationSchedule::Day{"Quillet", "It's time to develop your brain!",
                                                  "Today's daily challenge is ready: keep your streak going!"};
const NotificationText NotificationSchedule::Hour{"Quillet", "Solving puzzles increases your brain's IQ!",
                                                   "Be the smartest person in the world."};

std::vector<ScheduledReminder> NotificationSchedule::Reminders() {
    std::vector<ScheduledReminder> reminders;
    int day = 1;
    for (; day <= 31; ++day) reminders.push_back({day * kDay + kFiveMinutes, &Day});
    // Runs over days 38, 45 and so on to 94, nine entries; 101 would pass the limit.
    for (day = 31 + 7; day <= 100; day += 7) reminders.push_back({day * kDay + kFiveMinutes, &Day});
    reminders.push_back({8 * kHour, &Hour});
    return reminders;
}

}  // namespace quillet
