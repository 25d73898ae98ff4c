/*
 * Plays finished games into a DailyRecord and checks what FinishDailyGame returns and what it
 * leaves in the record. The record is passed by reference and carries the streak, the last day and
 * the bests from one call to the next, so the order of the calls is part of each case. ShownStreak
 * and PlayedToday are then asked about that record for different values of today.
 */
#include "core/daily/daily_streak.h"

#include "core/state/game_ids.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

const std::string_view kGame = GameIds::Get11;

struct Played {
    int day;
    int score;
    StreakStep step;
    int streak;  // after the game
};

struct StreakCase {
    const char* name;
    std::vector<Played> games;
    // Compared once, after the last game, so it shows that a streak restarting at 1 leaves the
    // earlier maximum alone.
    int longest;
};

class DailyStreakTest : public ::testing::TestWithParam<StreakCase> {};

TEST_P(DailyStreakTest, FinishedGamesCountOncePerDay) {
    // One record lives through the whole case; a fresh one per game would make each step Started.
    DailyRecord record;
    for (const Played& game : GetParam().games) {
        const DailyFinish finish = FinishDailyGame(record, kGame, game.day, game.score);
        EXPECT_EQ(finish.step, game.step) << "day " << game.day;
        EXPECT_EQ(finish.streak, game.streak) << "day " << game.day;
    }
    EXPECT_EQ(record.longestStreak, GetParam().longest);
}

// Days since 1970-01-01: 57 years of 365 days plus 14 leap days give 20819.
constexpr int D = 20819;  // 2027-01-01

// In MissedDayStartsOver nothing is played on D + 2, so D + 3 starts again at 1. In the backwards
// case the game on D - 5 leaves both the streak of 2 and the last day D + 1 untouched, which is
// why D + 2 still extends it to 3.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyStreakTest,
    ::testing::Values(
        StreakCase{"ConsecutiveDays",
                   {{D, 10, StreakStep::Started, 1}, {D + 1, 5, StreakStep::Extended, 2}, {D + 2, 7, StreakStep::Extended, 3}},
                   3},
        StreakCase{"ReplaySameDayCountsOnce",
                   {{D, 10, StreakStep::Started, 1}, {D, 30, StreakStep::SameDay, 1}, {D + 1, 1, StreakStep::Extended, 2},
                    {D + 1, 2, StreakStep::SameDay, 2}},
                   2},
        StreakCase{"MissedDayStartsOver",
                   {{D, 1, StreakStep::Started, 1}, {D + 1, 1, StreakStep::Extended, 2}, {D + 3, 1, StreakStep::Started, 1},
                    {D + 4, 1, StreakStep::Extended, 2}},
                   2},
        StreakCase{"DateGoingBackwardsNeitherCountsNorBreaks",
                   {{D, 1, StreakStep::Started, 1}, {D + 1, 1, StreakStep::Extended, 2}, {D - 5, 1, StreakStep::Earlier, 2},
                    {D + 2, 1, StreakStep::Extended, 3}},
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyStreakShownTest, ShowsZeroOnceADayWasMissed) {
    DailyRecord record;
    FinishDailyGame(record, kGame, D, 1);
    // Leaves a streak of 2 with D + 1 as its last day, the day the checks below are measured from.
    FinishDailyGame(record, kGame, D + 1, 1);
    EXPECT_EQ(ShownStreak(record, D + 1), 2);
    EXPECT_TRUE(PlayedToday(record, D + 1));
    EXPECT_EQ(ShownStreak(record, D + 2), 2);  // still alive: today's game may extend it
    EXPECT_FALSE(PlayedToday(record, D + 2));
    EXPECT_EQ(ShownStreak(record, D + 3), 0);
    EXPECT_EQ(ShownStreak(record, D - 1), 2);  // a clock that went back does not break it
    EXPECT_EQ(ShownStreak(DailyRecord{}, D), 0);
}

TEST(DailyBestTest, EachGameKeepsItsOwnBest) {
    DailyRecord record;
    EXPECT_TRUE(FinishDailyGame(record, GameIds::Get11, D, 40).newBest);
    // A lower score on the same day is no new best, and the 40 must survive it, as the lookup
    // below confirms.
    EXPECT_FALSE(FinishDailyGame(record, GameIds::Get11, D, 25).newBest);
    const DailyFinish rings = FinishDailyGame(record, GameIds::Rings, D, 12);
    EXPECT_TRUE(rings.newBest);
    EXPECT_EQ(rings.best, 12);
    EXPECT_EQ(record.Find(GameIds::Get11)->best, 40);
    EXPECT_EQ(record.Find(GameIds::Rings)->best, 12);
    // A game that was never finished has no entry, so Find gives null and callers must test the
    // pointer before using it.
    EXPECT_EQ(record.Find(GameIds::Lines), nullptr);
}

}  // namespace
}  // namespace quillet
