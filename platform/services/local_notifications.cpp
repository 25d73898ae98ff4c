/*
 * Keeps a schedule of notifications in memory and in a JSON file, together with the consent flag
 * and the next id. No timer runs: an entry moves from pending to delivered when a method compares
 * its due time with def.now(). Initialize loads the file and has to come before Schedule and the
 * clearing methods, which otherwise refuse or do nothing. GrantConsent, Schedule and the clearing
 * methods save through Keep, which writes the whole state anew. PrintSchedule works from a file
 * alone and changes nothing.
 */
#include "platform/services/local_notifications.h"

#include "platform/system/file_replacement.h"
#include "platform/system/paths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <system_error>

namespace quillet {
namespace {

using Json = nlohmann::ordered_json;

std::int64_t UnixSeconds(WallTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Json ToJson(const LocalNotification& n) {
    return Json{{"id", n.id}, {"title", n.title}, {"subtitle", n.subtitle}, {"body", n.body}, {"due", n.dueUnixSeconds}};
}

// Entries that are not objects are skipped and missing keys take defaults, but a key of the wrong
// type makes value() throw, so callers catch Json::exception.
std::vector<LocalNotification> ListFrom(const Json& list) {
    std::vector<LocalNotification> out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        if (!item.is_object()) continue;
        LocalNotification n;
        n.id = item.value("id", 0);
        n.title = item.value("title", "");
        n.subtitle = item.value("subtitle", "");
        n.body = item.value("body", "");
        n.dueUnixSeconds = item.value("due", std::int64_t{0});
        out.push_back(std::move(n));
    }
    return out;
}

// The kept schedule; an empty object when the file is missing or not ours.
Json ReadKept(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file is the normal first run, so it gives no warning.
    if (!in) return Json::object();
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    Json kept = Json::parse(in, nullptr, false);
    if (kept.is_discarded() || !kept.is_object()) {
        spdlog::warn("The notification schedule {} cannot be read; it starts empty.", file.string());
        return Json::object();
    }
    return kept;
}

std::string DueText(std::int64_t dueUnixSeconds, WallTime now) {
    // Whole units, rounded down: 93784 seconds left gives 93784 / 86400 = 1 d, 7384 / 3600 = 2 h
    // and 184 / 60 = 3 min. Less than a minute prints as "in 0 d 0 h 0 min".
    const auto left = dueUnixSeconds - UnixSeconds(now);
    if (left <= 0) return "due";
    return fmt::format("in {} d {} h {} min", left / 86400, left % 86400 / 3600, left % 3600 / 60);
}

}  // namespace

LocalNotifications::LocalNotifications(LocalNotificationsDef def) : def(std::move(def)) {}

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications notifications(LocalNotificationsDef{Paths::DataDir() / kFileName});
    return notifications;
}

void LocalNotifications::Initialize() {
    if (initialized) return;
    // Set before reading, so an unreadable file is not read again by later calls.
    initialized = true;
    try {
        const Json kept = ReadKept(def.file);
        consent = kept.value("consent", false);
        // Ids start at 1 because Schedule returns 0 for a refusal.
        nextId = std::max(1, kept.value("next_id", 1));
        pending = ListFrom(kept.value("pending", Json::array()));
        delivered = ListFrom(kept.value("delivered", Json::array()));
    } catch (const Json::exception& error) {
        // Values of the wrong type inside a well-formed file.
        spdlog::warn("The notification schedule {} cannot be read ({}); it starts empty.", def.file.string(),
                     error.what());
        // The throw may come after some fields were filled, so these are reset together. nextId is
        // left alone: if it was already read, numbering goes on from there.
        consent = false;
        pending.clear();
        delivered.clear();
    }
    MoveDueToDelivered();
}

void LocalNotifications::GrantConsent() {
    // Loading comes first; otherwise Keep would replace the kept schedule with an empty one.
    Initialize();
    if (consent) return;
    consent = true;
    Keep();
}

int LocalNotifications::Schedule(std::string_view title, std::string_view subtitle, std::string_view body,
                                 double delaySeconds) {
    if (!initialized || !consent) {
        spdlog::warn("Notification \"{}\" not scheduled: the notification service has no consent yet.", title);
        return 0;
    }
    MoveDueToDelivered();
    // Negative delays count as zero and fractions round to the nearest second, so 2.5 becomes 3.
    const auto delay = static_cast<std::int64_t>(std::llround(std::max(0.0, delaySeconds)));
    LocalNotification n{nextId++, std::string(title), std::string(subtitle), std::string(body),
                        UnixSeconds(def.now()) + delay};
    pending.push_back(n);
    Keep();
    return n.id;
}

void LocalNotifications::CancelAllPending() {
    if (!initialized) return;
    pending.clear();
    Keep();
}

void LocalNotifications::ClearAllDelivered() {
    if (!initialized) return;
    // Overdue entries still in `pending` are moved first, or they would turn up as delivered right
    // after the clearing.
    MoveDueToDelivered();
    delivered.clear();
    Keep();
}

std::vector<LocalNotification> LocalNotifications::Pending() {
    MoveDueToDelivered();
    return pending;
}

std::vector<LocalNotification> LocalNotifications::Delivered() {
    MoveDueToDelivered();
    return delivered;
}

// Splits `pending` by the clock and keeps the order within both parts. At now = 100, due times 90,
// 150 and 100 leave 150 pending and append 90 and 100 to `delivered`. The move is not saved here;
// a file that still lists such entries as pending gets the same split after the next load.
void LocalNotifications::MoveDueToDelivered() {
    const auto now = UnixSeconds(def.now());
    auto due = std::stable_partition(pending.begin(), pending.end(),
                                     [now](const LocalNotification& n) { return n.dueUnixSeconds > now; });
    if (due == pending.end()) return;
    delivered.insert(delivered.end(), std::make_move_iterator(due), std::make_move_iterator(pending.end()));
    // The tail holds moved-from entries by now and has to go.
    pending.erase(due, pending.end());
}

void LocalNotifications::Keep() {
    Json kept;
    kept["version"] = 1;
    kept["consent"] = consent;
    kept["next_id"] = nextId;
    kept["pending"] = Json::array();
    for (const auto& n : pending) kept["pending"].push_back(ToJson(n));
    kept["delivered"] = Json::array();
    for (const auto& n : delivered) kept["delivered"].push_back(ToJson(n));

    std::string error;
    // The replace handler swaps invalid UTF-8 for a substitute character, where dump would
    // otherwise throw. After a failed write the memory state stays ahead of the file until a later
    // Keep succeeds.
    if (!ReplaceFile(def.file, kept.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', error))
        spdlog::error("Cannot keep the notification schedule: {}. The schedule kept before stays.", error);
}

void LocalNotifications::PrintSchedule(std::ostream& out, const std::filesystem::path& file, WallTime now) {
    std::vector<LocalNotification> list;
    try {
        list = ListFrom(ReadKept(file).value("pending", Json::array()));
    } catch (const Json::exception&) {
        list.clear();
    }
    // The file can still list entries that came due after it was written, so they are filtered
    // against `now`.
    std::erase_if(list, [&](const LocalNotification& n) { return n.dueUnixSeconds <= UnixSeconds(now); });
    // Stable, so entries due in the same second keep their order in the file.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.dueUnixSeconds < b.dueUnixSeconds; });
    if (list.empty()) {
        out << "No pending notifications (" << file.string() << ").\n";
        return;
    }
    out << list.size() << " pending notifications (" << file.string() << "), due times in local time:\n";
    for (const auto& n : list) {
        const WallTime due{std::chrono::seconds(n.dueUnixSeconds)};
        out << fmt::format("  {}  {:<22}  {} | {} | {}\n", LocalDateTimeText(due), DueText(n.dueUnixSeconds, now),
                           n.title, n.subtitle, n.body);
    }
}

}  // namespace quillet
