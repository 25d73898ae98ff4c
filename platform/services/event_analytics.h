#pragma once
// The event-analytics service: named events with typed parameters, appended as JSON lines to
// "analytics_events.jsonl" in the data folder: {"time":"<UTC>","event":"<name>","params":{...}}.
#include "platform/services/json_lines_file.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillet {

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

class EventAnalytics {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    explicit EventAnalytics(std::filesystem::path file) : out(std::move(file)) {}
    // The service of the running game, writing into Paths::DataDir().
    static EventAnalytics& Instance();

    void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters = {});
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    // Lets go of the file (the app quitting); a later event opens it again.
    void Release() { out.Close(); }

private:
    template <class Range>
    void Write(std::string_view name, const Range& parameters);

    JsonLinesFile out;
};

}  // namespace quillet
