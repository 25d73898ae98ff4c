// The rank as the home and play screens show it.
#include "screens/common/rank_text.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(RankText, UnknownRankIsADashAndOthersTakeTheirEnglishSuffix) {
    const struct {
        int rank;
        const char* text;
    } cases[] = {
        {0, "-"},       {1, "#1st"},    {2, "#2nd"},   {3, "#3rd"},     {4, "#4th"},
        {11, "#11th"},  {12, "#12th"},  {21, "#21th"}, {22, "#22th"},   {103, "#103th"},
    };
    for (const auto& c : cases) EXPECT_EQ(RankText(c.rank), c.text) << c.rank;
}

}  // namespace
}  // namespace quillet
