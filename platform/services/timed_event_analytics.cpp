/*
 * Turns events, timed events and payments into JSON records and passes them to Write, which drops
 * them until Start has accepted a key. A timed LogEvent keeps its start time in a map under the
 * event's name, and EndTimedEvent takes that entry out again to work out the duration.
 */
#include "platform/services/timed_event_analytics.h"

#include "platform/system/paths.h"
#include "platform/system/wall_clock.h"

#include <spdlog/spdlog.h>

namespace quillet {

TimedEventAnalytics& TimedEventAnalytics::Instance() {
    static TimedEventAnalytics analytics(Paths::DataDir() / kFileName);
    return analytics;
}

bool TimedEventAnalytics::IsValidApiKey(std::string_view key) {
    if (key.size() != 20) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool TimedEventAnalytics::Start(const TimedAnalyticsStart& start) {
    // A repeated Start succeeds without looking at its arguments, so the first call's verbosity
    // stays and no second session_start is written.
    if (started) return true;
    if (!IsValidApiKey(start.apiKey)) {
        spdlog::warn("Timed-event analytics not started: the setting services.analytics_api_key must be 20 "
                     "upper-case letters and digits.");
        return false;
    }
    verbose = start.verboseLogging;
    // Must be set before the session_start record goes out, since Write drops records while it is
    // false.
    started = true;
    spdlog::info("Timed-event analytics started (crash reporting {})", start.crashReporting ? "on" : "off");
    nlohmann::ordered_json record;
    record["record"] = "session_start";
    record["crash_reporting"] = start.crashReporting;
    Write(std::move(record));
    return true;
}

nlohmann::ordered_json TimedEventAnalytics::ToJson(const TextParameters& parameters) {
    // Made an object explicitly: a default JSON value is null, so empty parameters would otherwise
    // be written as null instead of {}. If a name occurs twice, the later value wins.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) params[name] = value;
    return params;
}

bool TimedEventAnalytics::Write(nlohmann::ordered_json record) {
    if (!started) {
        spdlog::debug("Timed-event analytics not started; record dropped");
        return false;
    }
    // The ordered object keeps insertion order, so putting the time in before merging the record
    // makes it the first key of the line.
    nlohmann::ordered_json line;
    line["time"] = UtcIsoText(std::chrono::system_clock::now());
    line.update(record);
    if (verbose) spdlog::debug("Timed analytics: {}", line.dump());
    return out.Append(line);
}

void TimedEventAnalytics::LogEvent(std::string_view name, const TextParameters& parameters, bool timed) {
    // Beginning the same name again before it ends restarts its clock. Before Start nothing is
    // stored, so a later EndTimedEvent finds nothing to end.
    if (timed && started) openTimedEvents.insert_or_assign(std::string(name), std::chrono::steady_clock::now());
    nlohmann::ordered_json record;
    record["record"] = timed ? "timed_event_begin" : "event";
    record["event"] = name;
    record["params"] = ToJson(parameters);
    Write(std::move(record));
}

void TimedEventAnalytics::EndTimedEvent(std::string_view name, const TextParameters& parameters) {
    auto it = openTimedEvents.find(name);
    if (it == openTimedEvents.end()) {
        spdlog::debug("Timed event {} was not begun; nothing to end", name);
        return;
    }
    // The steady clock keeps a change of the system time out of the duration. The cast below cuts
    // off fractions: 1999.9 ms is written as 1999.
    const auto duration = std::chrono::steady_clock::now() - it->second;
    openTimedEvents.erase(it);
    nlohmann::ordered_json record;
    record["record"] = "timed_event_end";
    record["event"] = name;
    record["duration_ms"] = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    record["params"] = ToJson(parameters);
    Write(std::move(record));
}

void TimedEventAnalytics::LogPayment(const PaymentRecord& payment, const TextParameters& parameters) {
    nlohmann::ordered_json record;
    record["record"] = "payment";
    record["product_name"] = payment.productName;
    record["product_id"] = payment.productId;
    record["quantity"] = payment.quantity;
    record["price"] = payment.price;
    record["currency"] = payment.currency;
    record["transaction_id"] = payment.transactionId;
    record["params"] = ToJson(parameters);
    Write(std::move(record));
}

}  // namespace quillet
