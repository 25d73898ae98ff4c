// Both analytics sinks write one JSON record a line; the timed one never lets its key out.
#include "platform/engine/log.h"
#include "platform/services/event_analytics.h"
#include "platform/services/timed_event_analytics.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace quillet {
namespace {

// Reads back the files that the two analytics sinks write and checks them record by record. Lines
// parses each line as a document of its own, so a blank line or a record broken over two lines
// throws and fails the test. It parses into ordered_json, which keeps the order of the keys, so
// comparing dump() texts also checks parameter order. The timed tests share a fixture with a fresh
// folder and an emptied log memory, and these are the two places searched for the key.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(testing::ReadAll(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(EventAnalyticsTest, TypedParametersInOrder) {
    testing::ScratchDir dir;
    EventAnalytics analytics(dir / EventAnalytics::kFileName);
    analytics.LogEvent("tutorial_step_03");
    analytics.LogEvent("level_up", {{"character", "character_0002"}, {"level", 7}, {"ratio", 0.5}, {"first", true}});
    // Release does not end logging: the event sent after it still becomes the third line of the
    // file.
    analytics.Release();
    analytics.LogEvent("after_release");

    const auto lines = Lines(dir / EventAnalytics::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "tutorial_step_03");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"].dump(), R"({"character":"character_0002","level":7,"ratio":0.5,"first":true})");
    // The closing Z is the ISO 8601 mark for UTC.
    EXPECT_TRUE(lines[1]["time"].get<std::string>().ends_with("Z"));
    EXPECT_EQ(lines[2]["event"], "after_release");
}

class TimedEventAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        // The log memory outlives a test, so a message from an earlier test could satisfy or break
        // a Contains check here.
        Log::ClearRecent();
    }
    bool KeyLeaked(const std::string& key) const {
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (testing::ReadAll(entry.path()).find(key) != std::string::npos) return true;
        return Log::Contains(key);
    }

    testing::ScratchDir dir;
    TimedEventAnalytics analytics{dir / TimedEventAnalytics::kFileName};
};

TEST_F(TimedEventAnalyticsTest, RefusesAMalformedKeyWithoutShowingIt) {
    // The third and fourth keys have the right length of 20 and fail on their characters alone;
    // the last has 21.
    for (const std::string key : {"", "SHORTKEY", "lowercasekey12345678", "ABCDEFGHIJ-LMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU"}) {
        EXPECT_FALSE(TimedEventAnalytics::IsValidApiKey(key)) << key;
        EXPECT_FALSE(analytics.Start({key})) << key;
        // An empty key is found in any text, so searching for it would tell nothing.
        if (!key.empty()) {
            EXPECT_FALSE(KeyLeaked(key)) << key;
        }
    }
    analytics.LogEvent("level_play", {{"datetime", "now"}});
    // A refused Start leaves the sink off: the event above does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / TimedEventAnalytics::kFileName));
    EXPECT_TRUE(Log::Contains("analytics_api_key must be 20", spdlog::level::warn));
}

TEST_F(TimedEventAnalyticsTest, TimedEventsAndPaymentsKeepTheirParametersInOrder) {
    const std::string key = "ABCDEFGHIJ0123456789";
    ASSERT_TRUE(analytics.Start({key, true, true}));
    const TextParameters params = {{"datetime", "2025-01-02 03:04:05"}, {"userid", "abc"}, {"level_type", "0"},
                                   {"clear_result", "gameover"}};
    analytics.LogEvent("level_play", params, true);
    analytics.EndTimedEvent("level_play");
    analytics.EndTimedEvent("never_begun");
    analytics.LogPayment({"Gem pack", "gem_pack_0", 1, 0.99, "USD", "T-1"}, {{"placement", "shop"}});

    const auto lines = Lines(dir / TimedEventAnalytics::kFileName);
    // Ending an event that was never begun writes nothing, so five calls after Start and the
    // session record do not add up to five lines: start, begin, end and payment make 4.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["record"], "session_start");
    EXPECT_EQ(lines[0]["crash_reporting"], true);
    EXPECT_EQ(lines[1]["record"], "timed_event_begin");
    EXPECT_EQ(lines[1]["params"].dump(),
              R"({"datetime":"2025-01-02 03:04:05","userid":"abc","level_type":"0","clear_result":"gameover"})");
    EXPECT_EQ(lines[2]["record"], "timed_event_end");
    EXPECT_EQ(lines[2]["event"], "level_play");
    // Begin and end may fall within the same millisecond, so 0 is a valid duration.
    EXPECT_GE(lines[2]["duration_ms"].get<int>(), 0);
    EXPECT_EQ(lines[3]["record"], "payment");
    EXPECT_EQ(lines[3]["product_id"], "gem_pack_0");
    EXPECT_EQ(lines[3]["params"]["placement"], "shop");
    EXPECT_TRUE(Log::Contains("Timed analytics:", spdlog::level::debug));
    EXPECT_FALSE(KeyLeaked(key));
}

}  // namespace
}  // namespace quillet
