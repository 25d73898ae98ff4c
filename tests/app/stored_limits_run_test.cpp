// The whole program over a data folder written at the limits: for every game of the game list a
// stored score of 2147483000 and stored numbers as large as the game's format holds. The bot plays
// the game for 3000 frames from the splash on; the sanitizer build reports nothing, and the score, in
// the run's report and in the store, is never negative and never wrapped past the int limit.
#include "core/state/game_state.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/app/app_process.h"
#include "tests/games/support/limit_states.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace quillet::testing {
namespace {

using puzzle_test::IntLimit;
using puzzle_test::LimitCase;

inline constexpr int StoredScore = 2147483000;

class StoredLimitsRun : public ::testing::TestWithParam<LimitCase> {};

TEST_P(StoredLimitsRun, TheBotPlaysWithoutASanitizerReportAndTheScoreHolds) {
    const LimitCase& c = GetParam();
    const auto dir = FreshDir(std::string("limits") + c.name);
    const auto storeFile = dir / "data" / SqlitePrefsStore::kFileName;
    {
        std::unique_ptr<GameState> state = c.store();
        state->SetScore(StoredScore);
        SqlitePrefsStore store({.file = storeFile, .vfs = {}});
        store.SetString(c.id, state->ToJson());
    }
    const auto result = RunQuillet({"--headless", "--game", std::string(c.id), "--bot", "--fixed-dt", "0.0166667",
                                    "--frames", "3000", "--data-dir", (dir / "data").string(), "--report",
                                    (dir / "r.json").string()},
                                   600);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
        EXPECT_EQ(result.output.find(report), std::string::npos) << result.output;

    const auto run = nlohmann::json::parse(ReadFile(dir / "r.json"), nullptr, false);
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["game"], c.id);
    const long long score = run["score"];
    EXPECT_GE(score, 0);
    EXPECT_LE(score, IntLimit);

    SqlitePrefsStore store({.file = storeFile, .vfs = {}});
    const auto saved = nlohmann::json::parse(store.GetString(c.id), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    const long long savedScore = saved["score"], best = saved["topScore"];
    EXPECT_GE(savedScore, 0);
    // The stored best never falls below what was stored, and stops at the limit.
    EXPECT_GE(best, StoredScore);
    EXPECT_LE(best, IntLimit);
    std::cout << c.id << ": report score " << score << ", game overs " << run["game_overs"] << ", stored score "
              << savedScore << ", stored best " << best << "\n";
}

INSTANTIATE_TEST_SUITE_P(App, StoredLimitsRun, ::testing::ValuesIn(puzzle_test::LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::testing
