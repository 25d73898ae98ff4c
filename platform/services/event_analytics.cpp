/*
 * Turns an event and its typed parameters into one JSON record and appends it to a JsonLinesFile.
 * Both LogEvent overloads go through Write, which differs only in the range it loops over. A
 * failed append is not reported to the caller; it shows only in the log.
 */
#include "platform/services/event_analytics.h"

#include "platform/system/paths.h"
#include "platform/system/wall_clock.h"

#include <spdlog/spdlog.h>

namespace quillet {

EventAnalytics& EventAnalytics::Instance() {
    static EventAnalytics analytics(Paths::DataDir() / kFileName);
    return analytics;
}

template <class Range>
void EventAnalytics::Write(std::string_view name, const Range& parameters) {
    // Made an object explicitly so an event without parameters writes {} and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Visiting keeps the JSON type of each value: the integer 5 is written as 5, the string "5"
    // with its quotes.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    nlohmann::ordered_json record;
    record["time"] = UtcIsoText(std::chrono::system_clock::now());
    record["event"] = name;
    record["params"] = std::move(params);
    spdlog::debug("Analytics event {}", name);
    out.Append(record);
}

void EventAnalytics::LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    Write(name, parameters);
}

void EventAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Write(name, parameters);
}

}  // namespace quillet
