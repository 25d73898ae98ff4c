/*
 * Runs stored daily records through CheckDailyRecord and compares the result with the record play
 * is expected to use, then writes and reads one through PlayerPrefs. The table cases need no
 * store, since they hand the record straight to the check. The store cases swap in an in-memory
 * store before the test and take it out afterwards, so whatever one test saves is gone for the
 * next.
 */
#include "core/daily/daily_record_check.h"

#include "core/state/game_ids.h"
#include "platform/engine/log.h"
#include "platform/prefs/memory_prefs_store.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillet {
namespace {

const std::string kGet11(GameIds::Get11);
const std::string kRings(GameIds::Rings);

struct CheckCase {
    const char* name;
    // Values are listed as streak, lastDay, longestStreak and games; inside a game they are game,
    // best, day and draws.
    DailyRecord stored;
    DailyRecord used;
};

class DailyRecordCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(DailyRecordCheckTest, RepairsWhatPlayCannotReach) {
    const CheckedDailyRecord checked = CheckDailyRecord(GetParam().stored);
    EXPECT_EQ(checked.record, GetParam().used);
    // Ties the report to the change: a silent repair fails here, and so does a repair reported for
    // a record that came back as it was.
    EXPECT_EQ(checked.repairs.empty(), GetParam().stored == GetParam().used);
}

// A bad value is replaced without discarding the rest. A streak of 30 ending on day 10 cannot fit,
// so it becomes 0 while longestStreak keeps its 30; a longest of 2 under a streak of 6 is raised
// to 6. Of two entries for one game the first stays, here 7 and not 99.
INSTANTIATE_TEST_SUITE_P(
    Records, DailyRecordCheckTest,
    ::testing::Values(
        CheckCase{"Sound", {3, 20819, 5, {{kGet11, 40, 20819, 12}}}, {3, 20819, 5, {{kGet11, 40, 20819, 12}}}},
        CheckCase{"NegativeNumbers", {-2, -1, -4, {{kGet11, -40, -3, -9}}}, {0, 0, 0, {{kGet11, 0, 0, 0}}}},
        CheckCase{"StreakWithoutALastDay", {4, 0, 4, {}}, {0, 0, 4, {}}},
        CheckCase{"StreakLongerThanTheCalendar", {30, 10, 30, {}}, {0, 10, 30, {}}},
        CheckCase{"DaysAfterTheCalendar", {1, 9'000'000, 1, {{kGet11, 5, 9'000'000, 3}}}, {0, 0, 1, {{kGet11, 5, 0, 3}}}},
        CheckCase{"LongestBelowStreak", {6, 20819, 2, {}}, {6, 20819, 6, {}}},
        CheckCase{"DrawsBeyondAnyDaysGame", {1, 20819, 1, {{kGet11, 5, 20819, 2'000'000'000}}},
                  {1, 20819, 1, {{kGet11, 5, 20819, 0}}}},
        CheckCase{"UnknownAndRepeatedGames",
                  {1, 20819, 1, {{"../../etc", 5, 0, 0}, {kRings, 7, 0, 0}, {kRings, 99, 0, 0}, {"", 1, 0, 0}}},
                  {1, 20819, 1, {{kRings, 7, 0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

class DailyRecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(DailyRecordStoreTest, KeepsItsOwnKeyAndReadsBackWhatItWrote) {
    EXPECT_EQ(DailyRecord::Load(), DailyRecord{});
    const DailyRecord record{2, 20820, 4, {{kGet11, 40, 20820, 17}}};
    record.Save();
    // Comparing the whole text pins key names and their order, so a change of the stored format
    // shows up here.
    EXPECT_EQ(PlayerPrefs::GetString("DailyChallenge"),
              R"({"streak":2,"lastDay":20820,"longestStreak":4,"games":[{"game":"GameController_Get11","best":40,"day":20820,"draws":17}]})");
    EXPECT_EQ(DailyRecord::Load(), record);
    EXPECT_FALSE(PlayerPrefs::HasKey("UserProgress"));
    EXPECT_EQ(DailyStateKey(GameIds::Get11), "Daily_GameController_Get11");
}

TEST_F(DailyRecordStoreTest, UnreadableTextLoadsAsANewRecord) {
    // Covers text that does not parse, a top level that is no object, and known keys holding the
    // wrong type. Load has to return a record for them; an exception would fail the test.
    for (const char* text : {"", "[]", "not json", R"({"streak":"many"})", R"({"games":[{"game":7}]})"}) {
        PlayerPrefs::SetString(DailyRecord::PrefsKey, text);
        const DailyRecord loaded = DailyRecord::Load();
        EXPECT_EQ(loaded.streak, 0) << text;
        EXPECT_TRUE(loaded.games.empty()) << text;
    }
}

}  // namespace
}  // namespace quillet
