// The game-services stand-in: sign-in, best scores kept in the preferences file, the rank among
// the table and the bundled ranking, and completions that come a frame later.
#include "platform/engine/log.h"
#include "platform/prefs/sqlite_prefs_store.h"
#include "platform/services/game_services.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillet {
namespace {

// Drives the game services through requests whose completions wait in the service until Update is
// called, which the tests do by hand in place of a frame. Services made from Def all open the same
// file in the test's own folder, so a second service finds what the first one stored, and a
// preferences store can use that file beside them. Load wraps one request for a score and checks
// the timing of its answer each time it is used.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
    GameServicesDef Def(bool signInSucceeds = true) const {
        return {file, {{std::string(GameServices::kHighScores), "quillet.high_scores"}}, signInSucceeds};
    }
    std::optional<LeaderboardScore> Load(GameServices& services, std::vector<std::int64_t> bundled) {
        std::optional<LeaderboardScore> answer;
        bool answered = false;
        // The completion writes to locals of Load by reference, so the Update below has to run it
        // before Load returns.
        services.LoadLocalUserScore(GameServices::kHighScores, std::move(bundled),
                                    [&](std::optional<LeaderboardScore> score) {
                                        answer = score;
                                        answered = true;
                                    });
        EXPECT_FALSE(answered) << "a completion never runs inside the request";
        services.Update();
        EXPECT_TRUE(answered);
        return answer;
    }

    testing::ScratchDir dir;
    std::filesystem::path file = dir / SqlitePrefsStore::kFileName;
};

TEST_F(GameServicesTest, NothingIsReportedOrLoadedBeforeInitialising) {
    GameServices services(Def());
    // Starts as true, so the false expected below can only come from the completion.
    bool stored = true;
    services.ReportScore(GameServices::kHighScores, 100, [&](bool ok) { stored = ok; });
    services.Update();
    EXPECT_FALSE(stored);
    // Load also checks that a refused request still gets its completion, with an empty answer.
    EXPECT_FALSE(Load(services, {}).has_value());
    EXPECT_TRUE(Log::Contains("not initialised", spdlog::level::warn));
}

TEST_F(GameServicesTest, TheRankCountsTheTableAndTheBundledScores) {
    GameServices services(Def());
    ASSERT_TRUE(services.Initialize());
    EXPECT_FALSE(Load(services, {5000}).has_value()) << "no score reported yet";

    // The rank is one more than the number of bundled scores strictly above the player's best. For
    // 2000, only 9000 and 5000 are above, which gives 3; for 5001 only 9000 is above, which gives
    // 2; for 9500 none is, which gives 1.
    const std::vector<std::int64_t> bundled = {9000, 5000, 2000, 2000, 100};
    const struct {
        std::int64_t reported;
        std::int64_t best;
        int rank;
    } steps[] = {
        {2000, 2000, 3},  // equal scores do not rank above
        {1500, 2000, 3},  // a lower report keeps the best
        {5001, 5001, 2},
        {9500, 9500, 1},
    };
    // The steps build on each other in one service, so their order matters: 1500 keeps a best of
    // 2000 only because 2000 was reported before it.
    for (const auto& step : steps) {
        services.ReportScore(GameServices::kHighScores, step.reported);
        services.Update();
        const auto score = Load(services, bundled);
        ASSERT_TRUE(score.has_value());
        EXPECT_EQ(score->value, step.best);
        EXPECT_EQ(score->rank, step.rank) << "after reporting " << step.reported;
    }
}

TEST_F(GameServicesTest, ScoresShareThePreferencesFileAndSurviveARestart) {
    {
        SqlitePrefsStore prefs({file, {}});
        prefs.SetInt("BestScore", 4200);
        // Opens the file while the preferences store still has it open, so both write to it side
        // by side. The block then closes both before the file is read again.
        GameServices services(Def());
        ASSERT_TRUE(services.Initialize());
        services.ReportScore(GameServices::kHighScores, 4200);
        prefs.Save();
    }
    SqlitePrefsStore prefs({file, {}});
    EXPECT_TRUE(prefs.IsOnDisk());
    EXPECT_EQ(prefs.GetInt("BestScore"), 4200);
    GameServices services(Def());
    ASSERT_TRUE(services.Initialize());
    const auto score = Load(services, {});
    ASSERT_TRUE(score.has_value());
    EXPECT_EQ(score->value, 4200);
    // With no bundled scores nothing stands above the player, so the rank is 1.
    EXPECT_EQ(score->rank, 1);
}

TEST_F(GameServicesTest, UnknownLeaderboardsAnswerNothing) {
    GameServices services(Def());
    services.Initialize();
    // Starts with a value, so an empty answer proves that the completion ran and cleared it.
    std::optional<LeaderboardScore> answer = LeaderboardScore{};
    services.LoadLocalUserScore("LeaderBoard_Other", {}, [&](auto score) { answer = score; });
    services.Update();
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(Log::Contains("no leaderboard named LeaderBoard_Other", spdlog::level::warn));
}

TEST_F(GameServicesTest, SignIn) {
    for (bool succeeds : {true, false}) {
        GameServices services(Def(succeeds));
        std::optional<bool> outcome;
        services.SignIn([&](bool ok) { outcome = ok; });
        EXPECT_FALSE(outcome.has_value());
        services.Update();
        EXPECT_EQ(outcome, succeeds);
        EXPECT_EQ(services.IsSignedIn(), succeeds);
        // Initialize is never called here: signing in initialises the service, and it stays
        // initialised even when the sign-in fails.
        EXPECT_TRUE(services.IsInitialized());
    }
}

TEST_F(GameServicesTest, TheLeaderboardScreenGoesToThePresenterOrTheLog) {
    struct Screen final : LeaderboardPresenter {
        void ShowLeaderboard(std::string_view name, std::optional<std::int64_t> best) override {
            // The name arrives as a view, so it is copied into a string that can still be read
            // after the call.
            shownName = name;
            shownBest = best;
        }
        std::string shownName;
        std::optional<std::int64_t> shownBest;
    } screen;
    GameServices services(Def());
    services.Initialize();
    // No Update comes before the screen is shown: the best score is known as soon as it is
    // reported, and only completions wait.
    services.ReportScore(GameServices::kHighScores, 77);

    services.ShowLeaderboardScreen(GameServices::kHighScores);
    EXPECT_TRUE(Log::Contains("your best score is 77", spdlog::level::info));

    // The connection is kept for the rest of the test. Because screen is declared before it, the
    // presenter is destroyed after both the connection and the service.
    Connection presenting = services.AttachPresenter(screen);
    services.ShowLeaderboardScreen(GameServices::kHighScores);
    EXPECT_EQ(screen.shownName, GameServices::kHighScores);
    EXPECT_EQ(screen.shownBest, 77);
}

}  // namespace
}  // namespace quillet
