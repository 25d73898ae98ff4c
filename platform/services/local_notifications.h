#pragma once
// The local-notification stand-in: reminders scheduled for a time, kept in "notifications.json" in
// the data folder (rewritten whole, through a temporary file, at each change) so the schedule
// survives the game. A reminder whose time has come counts as delivered. Nothing is scheduled
// before the service is initialised and the player's consent is granted.
#include "platform/system/wall_clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string subtitle;
    std::string body;
    std::int64_t dueUnixSeconds = 0;
};

struct LocalNotificationsDef {
    std::filesystem::path file;
    std::function<WallTime()> now = [] { return std::chrono::system_clock::now(); };
};

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit LocalNotifications(LocalNotificationsDef def);
    // The service of the running game, kept in Paths::DataDir().
    static LocalNotifications& Instance();

    // Reads the kept schedule. Later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    // Consent to show reminders; initialises the service when needed. Kept with the schedule.
    void GrantConsent();
    bool HasConsent() const { return consent; }

    // The id of the new reminder, or 0 when it was not scheduled.
    int Schedule(std::string_view title, std::string_view subtitle, std::string_view body, double delaySeconds);
    void CancelAllPending();
    void ClearAllDelivered();
    std::vector<LocalNotification> Pending();
    std::vector<LocalNotification> Delivered();

    // Writes the schedule kept in `file` with due times in local time (the --notifications option).
    static void PrintSchedule(std::ostream& out, const std::filesystem::path& file,
                              WallTime now = std::chrono::system_clock::now());

private:
    void MoveDueToDelivered();
    void Keep();

    LocalNotificationsDef def;
    bool initialized = false;
    bool consent = false;
    int nextId = 1;
    std::vector<LocalNotification> pending;
    std::vector<LocalNotification> delivered;
};

}  // namespace quillet
