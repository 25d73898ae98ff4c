#pragma once
// The timed-event analytics service: named events with text parameters (optionally timed, ended by
// EndTimedEvent) and payment records, appended as JSON lines to "analytics_timed.jsonl" in the data
// folder. It must be started with the API key of the settings; the key is only checked, never
// written to the file or to the log.
#include "platform/services/json_lines_file.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

using TextParameters = std::vector<std::pair<std::string, std::string>>;

struct PaymentRecord {
    std::string productName;
    std::string productId;
    int quantity = 1;
    double price = 0.0;
    std::string currency;
    std::string transactionId;
};

struct TimedAnalyticsStart {
    std::string apiKey;
    bool crashReporting = true;
    bool verboseLogging = true;  // every record is also logged at debug level (never the key)
};

class TimedEventAnalytics {
public:
    static constexpr const char* kFileName = "analytics_timed.jsonl";

    explicit TimedEventAnalytics(std::filesystem::path file) : out(std::move(file)) {}
    static TimedEventAnalytics& Instance();

    // 20 upper-case letters and digits.
    static bool IsValidApiKey(std::string_view key);
    // False (logged, without the key) when the key is not valid; records are then dropped.
    bool Start(const TimedAnalyticsStart& start);
    bool IsStarted() const { return started; }

    void LogEvent(std::string_view name, const TextParameters& parameters, bool timed = false);
    void EndTimedEvent(std::string_view name, const TextParameters& parameters = {});
    void LogPayment(const PaymentRecord& payment, const TextParameters& parameters);

private:
    bool Write(nlohmann::ordered_json record);
    static nlohmann::ordered_json ToJson(const TextParameters& parameters);

    JsonLinesFile out;
    bool started = false;
    bool verbose = false;
    std::map<std::string, std::chrono::steady_clock::time_point, std::less<>> openTimedEvents;
};

}  // namespace quillet
