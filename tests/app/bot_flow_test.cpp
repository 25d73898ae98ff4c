// The bot plays through the whole app; what it played is what the store keeps, and runs repeat.
#include "core/state/game_ids.h"
#include "core/state/game_state_merged.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "tests/app/app_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillet::testing {
namespace {

using Json = nlohmann::json;

Json RunBot(const std::filesystem::path& dir, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--headless", "--bot", "--seed", "3", "--fixed-dt", "0.0166667", "--data-dir",
                                  (dir / "data").string(), "--report", (dir / "r.json").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto result = RunQuillet(args, 600);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    return Json::parse(ReadFile(dir / "r.json"), nullptr, false);
}

TEST(BotFlow, WalksTheSceneFlowAndTheStoreKeepsWhatWasPlayed) {
    auto dir = FreshDir("flow");
    Json report = RunBot(dir, {"--frames", "30000"});
    ASSERT_FALSE(report.is_discarded());
    const std::vector<std::string> scenes = report["scenes"];
    const std::vector<std::string> loop{"2_Home", "3_Play", "4_Result"};
    // A game lasts until the bot has used its continues: one round and the way back home at least.
    ASSERT_GE(scenes.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 2), (std::vector<std::string>{"0_Splash", "1_Title"}));
    for (std::size_t i = 2; i < scenes.size(); ++i) EXPECT_EQ(scenes[i], loop[(i - 2) % 3]) << "scene " << i;
    const auto results = std::count(scenes.begin(), scenes.end(), "4_Result");
    EXPECT_GE(results, 1);
    EXPECT_EQ(report["errors"], 0);

    SqlitePrefsStore store({.file = dir / "data" / SqlitePrefsStore::kFileName, .vfs = {}});
    EXPECT_EQ(store.GetInt("CountPlay"), results);
    EXPECT_GT(store.GetInt("BestScore"), 0);
    EXPECT_GT(store.GetInt("total_stars"), 0);
}

TEST(BotFlow, SameSeedAndStepGiveTheSameGame) {
    auto first = RunBot(FreshDir("same1"), {"--scene", "3_Play", "--frames", "12000"});
    auto second = RunBot(FreshDir("same2"), {"--scene", "3_Play", "--frames", "12000"});
    for (auto* report : {&first, &second})
        for (const char* key : {"frame_us_median", "frame_us_p99", "first_frame_epoch_us", "peak_rss_kb"}) report->erase(key);
    EXPECT_EQ(first, second);
    EXPECT_GT(first["score"], 0);
}

// A game that ends on the selector's game-over panel is started again from it, so a long run keeps
// playing the game it was given and counts every game over; the same run twice is the same game.
class FamilyGameRun : public ::testing::TestWithParam<const char*> {};

TEST_P(FamilyGameRun, RestartsFromItsGameOverPanel) {
    const std::string id = GetParam();
    const std::vector<std::string> args{"--scene", "3_Play", "--game", id, "--frames", "30000"};
    auto first = RunBot(FreshDir(id + "1"), args);
    auto second = RunBot(FreshDir(id + "2"), args);
    ASSERT_FALSE(first.is_discarded());
    EXPECT_EQ(first["game"], id);
    EXPECT_GE(first["game_overs"], 2);
    EXPECT_EQ(first["errors"], 0);
    const std::vector<std::string> scenes = first["scenes"];
    EXPECT_TRUE(std::all_of(scenes.begin(), scenes.end(), [](const std::string& s) { return s == "3_Play"; }));
    EXPECT_GE(scenes.size(), static_cast<std::size_t>(first["game_overs"]));  // each one restarted the scene
    for (auto* report : {&first, &second})
        for (const char* key : {"frame_us_median", "frame_us_p99", "first_frame_epoch_us", "peak_rss_kb"}) report->erase(key);
    EXPECT_EQ(first, second);
}

// The id without its "GameController" and "_"; the square path-lines game is "GameController" alone.
std::string FamilyGameName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = std::string(info.param).substr(sizeof("GameController") - 1);
    if (!name.empty() && name.front() == '_') name.erase(0, 1);
    return name.empty() ? "Lines" : name;
}

INSTANTIATE_TEST_SUITE_P(BotFlow, FamilyGameRun,
                         ::testing::Values("GameController_2048Bricks", "GameController", "GameControllerHexagonal",
                                           "GameController_Get11", "GameController_Merged", "GameController_Rings",
                                           "GameController1010"),
                         FamilyGameName);

// The report's score of a game that ends on its own panel is that game's score, not the session's.
TEST(BotFlow, TheReportGivesTheHostedGamesOwnScore) {
    auto dir = FreshDir("ownscore");
    {
        GameStateMerged state;
        state.SetField(std::vector<int>(25, 0));
        state.SetNextBricks({2});
        state.SetScore(4321);
        SqlitePrefsStore store({.file = dir / "data" / SqlitePrefsStore::kFileName, .vfs = {}});
        store.SetString(GameIds::Merged, state.ToJson());
    }
    Json report = RunBot(dir, {"--scene", "3_Play", "--game", std::string(GameIds::Merged), "--frames", "60"});
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["game"], GameIds::Merged);
    EXPECT_EQ(report["score"], 4321);
}

}  // namespace
}  // namespace quillet::testing
