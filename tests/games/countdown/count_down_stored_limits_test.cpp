// A stored game and progress with numbers near the 32-bit limit: they are brought down to what play
// reaches, and the next merge saturates the score instead of overflowing (which halted the sanitizer
// build).
#include "tests/games/countdown/count_down_fixture.h"

#include "core/state/counter_limits.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

TEST_F(CountDownFixture, StoredNumbersNearTheLimitArePlayedWithoutOverflow) {
    constexpr int huge = 2147483000;
    PlayerPrefs::SetString(UserProgress::PrefsKey, R"({"coins":2147483647,"stars":2147483647})");
    StoreGame({{V{2, 0}, huge}, {V{2, 7}, huge}}, {2, 7}, huge, 8, 2147483600);
    Build();
    EXPECT_EQ(Stars(), kMaxStars);
    EXPECT_EQ(game->NextNumber(), kMaxBrickNumber);

    ASSERT_TRUE(DropAt(2));  // the falling brick lands on its twin: a merge of two
    EXPECT_EQ(Score(), kMaxCounter);
    EXPECT_EQ(Coins(), kMaxCounter);
    EXPECT_EQ(Resting().at(V{2, 0}), CountDownRules::MergedNumber(kMaxBrickNumber, 2));
    for (const auto& [cell, number] : Resting()) EXPECT_LE(number, kMaxBrickNumber);
}

}  // namespace
}  // namespace quillet::countdown_test
