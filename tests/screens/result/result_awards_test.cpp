// What a brick-breaker game earns on the result screen.
#include "screens/result/result_awards.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(ResultAwards, ExperienceAndTruncatedCoinsFromScoreStarsLuckyAndClears) {
    const struct {
        int score, stars, lucky, clears;
        float experience;
        int coins;
    } cases[] = {
        {2500, 10, 1, 0, 149.0f, 20},
        {0, 0, 0, 0, 0.0f, 0},
        {499, 0, 0, 0, 19.96f, 0},  // 0.998 coins truncate to none
        {1250, 3, 0, 2, 80.0f, 15},
    };
    for (const auto& c : cases) {
        const ResultAwards awards = AwardsFor(c.score, c.stars, c.lucky, c.clears);
        EXPECT_FLOAT_EQ(awards.experience, c.experience) << c.score;
        EXPECT_EQ(awards.coins, c.coins) << c.score;
    }
}

}  // namespace
}  // namespace quillet
