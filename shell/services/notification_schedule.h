#pragma once
// The reminders that bring the player back: daily for a month, weekly until about three months, and
// once 8 hours after launch. Every launch replaces the whole schedule.
#include <string_view>
#include <vector>

namespace quillet {

struct NotificationText {
    std::string_view title;
    std::string_view subtitle;
    std::string_view body;
};

struct ScheduledReminder {
    double delaySeconds = 0;
    const NotificationText* text = nullptr;
};

class NotificationSchedule {
public:
    static const NotificationText Day;
    static const NotificationText Hour;

    // The 41 reminders in the order they are scheduled: days 1 to 31, days 38 to 94 every 7, 8 hours.
    static std::vector<ScheduledReminder> Reminders();
};

}  // namespace quillet
