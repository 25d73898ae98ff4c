/*
 * Checks the conversion between dates and day numbers in both directions, and that the text parser
 * turns down malformed or impossible dates.
 */
#include "platform/system/calendar_date.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(CalendarDateTest, DayNumbersCountFrom1970AndRoundTrip) {
    // The pairs straddle the century rule: 2000 has a February 29, 2100 does not.
    const struct {
        CalendarDate date;
        int number;
    } cases[] = {
        {{1970, 1, 1}, 0},        {{1970, 1, 2}, 1},       {{2000, 2, 29}, 11016}, {{2000, 3, 1}, 11017},
        {{2026, 12, 31}, 20818},  {{2027, 1, 1}, 20819},   {{2100, 3, 1}, 47541},  {{9999, 12, 31}, kLastDayNumber},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumber(c.date), c.number) << DateText(c.date);
        EXPECT_EQ(DateOfDay(c.number), c.date) << c.number;
    }
    // A stride of 997 days samples the whole range in about 2,900 steps, landing on varied months
    // and days.
    for (int day = 0; day <= kLastDayNumber; day += 997) ASSERT_EQ(DayNumber(DateOfDay(day)), day) << day;
}

TEST(CalendarDateTest, ParsesOnlyDatesThatExist) {
    EXPECT_EQ(ParseDate("2027-01-04"), (CalendarDate{2027, 1, 4}));
    EXPECT_EQ(ParseDate("2024-02-29"), (CalendarDate{2024, 2, 29}));
    // Covers impossible days, a date before day 0, and wrong widths, separators or characters.
    for (const char* bad : {"2023-02-29", "2100-02-29", "2027-13-01", "2027-04-31", "1969-12-31", "2027-1-04",
                            "2027/01/04", "2027-01-04x", "", "+027-01-04", "2027-0a-04"})
        EXPECT_FALSE(ParseDate(bad)) << bad;
}

}  // namespace
}  // namespace quillet
