#include "core/daily/daily_seed.h"

#include "core/state/game_ids.h"

#include <gtest/gtest.h>

#include <set>

namespace quillet {
namespace {

TEST(DailySeedTest, TheDateAndTheGameAloneMakeTheSeed) {
    const CalendarDate day{2027, 1, 4};
    // Fixed for good: every machine, every build, the same board that day.
    EXPECT_EQ(DailySeed(day, GameIds::CountDown), 942006805u);
    EXPECT_EQ(DailySeed(CalendarDate{2027, 1, 5}, GameIds::CountDown), 275320898u);
    std::set<std::uint32_t> seeds;
    for (std::string_view game : GameIds::All) {
        seeds.insert(DailySeed(day, game));
        seeds.insert(DailySeed(DateOfDay(DayNumber(day) + 1), game));
    }
    EXPECT_EQ(seeds.size(), 2 * GameIds::All.size());  // a new board for every game, and the next day
}

}  // namespace
}  // namespace quillet
