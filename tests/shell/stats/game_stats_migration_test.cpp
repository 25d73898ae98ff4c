// Taking an older profile's figures over into the per-game statistics: the best of every game, the
// games played where the older counter tells whose they were, once, never over a newer record.
#include "platform/prefs/memory_prefs_store.h"
#include "platform/prefs/prefs_store.h"
#include "profile/game_stats_store.h"
#include "shell/stats/game_stats_migration.h"
#include "shell/stats/stat_games.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace quillet {
namespace {

constexpr std::string_view CountDown = "GameController_CountDown";
constexpr std::string_view Lines = "GameController";
constexpr std::string_view Rings = "GameController_Rings";
constexpr std::string_view Shooter = "breaker";

// A stored puzzle game as the games write it.
std::string PuzzleState(int score, int topScore) {
    return R"({"score":)" + std::to_string(score) + R"(,"topScore":)" + std::to_string(topScore) +
           R"(,"field":[0,2,4,0],"isGameOver":false,"themeId":"Classic"})";
}

class GameStatsMigrationTest : public ::testing::Test {
protected:
    GameStatsMigrationTest() { PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>()); }

    // Everything the profile held before per-game statistics, for a player of several games.
    static void StoreOlderProfile() {
        PlayerPrefs::SetInt("CountPlay", 23);
        PlayerPrefs::SetInt("BestScore", 15400);
        PlayerPrefs::SetInt("BestStars", 31);
        PlayerPrefs::SetString(CountDown, PuzzleState(800, 12000));  // below BestScore: the result's best wins
        PlayerPrefs::SetString(Lines, PuzzleState(120, 3400));
        PlayerPrefs::SetString(Rings, PuzzleState(0, 0));  // opened once, never scored
        PlayerPrefs::SetString("UserProgress", R"({"coins":50,"stars":3,"currentGameId":"GameController"})");
    }

    static std::map<std::string_view, GameStats> AllStats() {
        std::map<std::string_view, GameStats> all;
        for (const StatGame& game : StatGames()) all[game.id] = GameStatsStore::Read(game.id);
        return all;
    }
};

TEST_F(GameStatsMigrationTest, AnOlderProfileKeepsEveryBestAndTheGamesItCanTell) {
    StoreOlderProfile();
    MigrateGameStats();
    const auto all = AllStats();
    // Only the count-down game reached the result screen (no ball-shooter best, no blocks broken):
    // the older game count is its own.
    EXPECT_EQ(all.at(CountDown).best, 15400);
    EXPECT_EQ(all.at(CountDown).played, 23);
    EXPECT_EQ(all.at(Lines).best, 3400);
    EXPECT_EQ(all.at(Lines).played, 0);  // its games were never counted
    for (const auto& [id, stats] : all) {
        SCOPED_TRACE(std::string(id));
        EXPECT_TRUE(stats.recent.empty());  // no single score was ever kept
        EXPECT_EQ(stats.Average(), std::nullopt);
        if (id != CountDown && id != Lines) EXPECT_EQ(stats, GameStats{});
    }
    EXPECT_FALSE(GameStatsStore::Has(Rings));  // nothing to carry: no record made
    // What was there stays.
    EXPECT_EQ(PlayerPrefs::GetInt("CountPlay"), 23);
    EXPECT_EQ(PlayerPrefs::GetInt("BestScore"), 15400);
    EXPECT_EQ(PlayerPrefs::GetString(Lines), PuzzleState(120, 3400));
}

TEST_F(GameStatsMigrationTest, TheOlderGameCountGoesToTheOneResultGameThatShowsPlay) {
    struct Case {
        const char* name;
        int countDownBest, shooterBest, bricksBroken;
        int countDownPlayed, shooterPlayed;
    };
    const Case cases[] = {
        {"count-down only", 900, 0, 0, 7, 0},
        {"ball shooter by its best", 0, 4200, 60, 0, 7},
        {"ball shooter by blocks broken alone", 0, 0, 3, 0, 7},
        {"both: the split is unknown", 900, 4200, 60, 0, 0},
        {"neither", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        PlayerPrefs::SetInt("CountPlay", 7);
        PlayerPrefs::SetInt("BestScore", c.countDownBest);
        PlayerPrefs::SetInt("BestScore_Breaker", c.shooterBest);
        PlayerPrefs::SetInt("CountBreakBricks", c.bricksBroken);
        MigrateGameStats();
        EXPECT_EQ(GameStatsStore::Read(CountDown).played, c.countDownPlayed);
        EXPECT_EQ(GameStatsStore::Read(CountDown).best, c.countDownBest);
        EXPECT_EQ(GameStatsStore::Read(Shooter).played, c.shooterPlayed);
        EXPECT_EQ(GameStatsStore::Read(Shooter).best, c.shooterBest);
    }
}

TEST_F(GameStatsMigrationTest, HostileOlderValuesCarryNothingBelowZero) {
    PlayerPrefs::SetInt("CountPlay", -40);
    PlayerPrefs::SetInt("BestScore", -5);
    PlayerPrefs::SetString("BestScore_Breaker", "a lot");  // another type reads as the default
    PlayerPrefs::SetString(Lines, R"({"score":1,"topScore":-900,"field":[)");  // cut off
    PlayerPrefs::SetString(Rings, R"({"topScore":"12"})");
    PlayerPrefs::SetString(CountDown, R"([1,2,3])");
    MigrateGameStats();
    for (const auto& [id, stats] : AllStats()) {
        SCOPED_TRACE(std::string(id));
        EXPECT_EQ(stats, GameStats{});
    }
}

TEST_F(GameStatsMigrationTest, RunsOnceAndNeverOverANewerRecord) {
    StoreOlderProfile();
    GameStatsStore::Record(Lines, 50);  // counted by this version before the take-over ran
    MigrateGameStats();
    EXPECT_EQ(GameStatsStore::Read(Lines).best, 50);
    EXPECT_EQ(GameStatsStore::Read(Lines).played, 1);

    GameStatsStore::Record(CountDown, 100);
    const GameStats afterGame = GameStatsStore::Read(CountDown);
    PlayerPrefs::SetInt("BestScore", 99999);
    MigrateGameStats();  // the next start: already done
    EXPECT_EQ(GameStatsStore::Read(CountDown), afterGame);
    EXPECT_EQ(afterGame.played, 24);
    EXPECT_EQ(afterGame.Average(), 100);
}

}  // namespace
}  // namespace quillet
