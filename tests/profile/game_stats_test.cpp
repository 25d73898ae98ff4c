// One game's figures: what a finished game adds, the mean of the scored games, the window of the
// last ten scores, and counters at their limits.
#include "profile/game_stats.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

namespace quillet {
namespace {

constexpr int IntMax = std::numeric_limits<int>::max();

GameStats Played(const std::vector<int>& scores) {
    GameStats stats;
    for (int score : scores) stats.Add(score);
    return stats;
}

TEST(GameStatsTest, FinishedGamesGiveCountBestAverageAndTheLastTen) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int best;
        std::optional<int> average;
        std::vector<int> recent;
    };
    std::vector<int> twelve(12);
    std::iota(twelve.begin(), twelve.end(), 1);  // 1 … 12
    const Case cases[] = {
        {"none", {}, 0, std::nullopt, {}},
        {"one", {250}, 250, 250, {250}},
        {"mean rounds half up", {1, 2}, 2, 2, {1, 2}},
        {"mean rounds down below half", {1, 1, 2}, 2, 1, {1, 1, 2}},
        {"a best early stays", {900, 10, 20}, 900, 310, {900, 10, 20}},
        {"negative counts as 0", {-50, 100}, 100, 50, {0, 100}},
        // The window keeps the last ten, oldest first; the count and mean cover all twelve.
        {"past ten", twelve, 12, 7, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameStats stats = Played(c.scores);
        EXPECT_EQ(stats.played, static_cast<int>(c.scores.size()));
        EXPECT_EQ(stats.best, c.best);
        EXPECT_EQ(stats.Average(), c.average);
        EXPECT_EQ(stats.recent, c.recent);
    }
}

TEST(GameStatsTest, GamesCountedWithoutScoresDoNotPullTheAverageDown) {
    GameStats stats;
    stats.played = 40;  // carried over from before scores were kept
    stats.best = 5000;
    EXPECT_EQ(stats.Average(), std::nullopt);
    stats.Add(300);
    EXPECT_EQ(stats.played, 41);
    EXPECT_EQ(stats.Average(), 300);
    EXPECT_EQ(stats.best, 5000);
}

TEST(GameStatsTest, CountersAtTheirLimitsStopInsteadOfWrapping) {
    GameStats stats;
    stats.played = IntMax;
    stats.scored = 2;
    stats.total = std::numeric_limits<std::int64_t>::max() - 5;
    stats.Add(IntMax);
    EXPECT_EQ(stats.played, IntMax);
    EXPECT_EQ(stats.scored, 2);  // the total had no room: neither moves, the mean stays what it was
    EXPECT_EQ(stats.best, IntMax);
    EXPECT_EQ(stats.recent.back(), IntMax);
    ASSERT_TRUE(stats.Average().has_value());
    EXPECT_EQ(*stats.Average(), IntMax);  // a mean above the int limit shows the limit

    const GameStats top = Played({IntMax, IntMax, IntMax});
    EXPECT_EQ(top.Average(), IntMax);
}

}  // namespace
}  // namespace quillet
