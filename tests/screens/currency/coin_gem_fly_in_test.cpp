// The overlay's counters and fly-ins: how many pieces a grant flies, when the counter counts and what
// it shows on the way, and where the pieces go when they land (or when their pool is gone).
#include "platform/ui/canvas_group.h"
#include "screens/overlay/currency_overlay.h"
#include "screens/currency/fly_in_types.h"
#include "profile/game_data.h"
#include "tests/screens/currency/panels_fixture.h"

#include <limits>

namespace quillet::testing {
namespace {

TEST(FlyInPieceCount, FollowsTheGrantsSteps) {
    struct Case {
        int value, currency, picture;
    };
    // Each band is checked at its edges, since one value more changes the count: 50 flies 5
    // currency pieces and 51 flies 7. The picture count does not simply rise with the grant: 201
    // to 250 gives 30, 251 to 300 drops to 25, and 301 is back at 30.
    const Case cases[] = {{1, 3, 3},     {10, 3, 3},    {11, 5, 5},    {50, 5, 5},    {51, 7, 10},   {100, 7, 10},
                          {101, 9, 15},  {150, 9, 15},  {151, 9, 20},  {200, 9, 20},  {201, 9, 30},  {230, 9, 30},
                          {250, 9, 30},  {251, 9, 25},  {260, 9, 25},  {300, 9, 25},  {301, 11, 30}, {500, 11, 30},
                          {501, 13, 30}, {1000, 13, 30}, {1001, 20, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(CurrencyPieceCount(c.value), c.currency) << c.value;
        EXPECT_EQ(PicturePieceCount(c.value), c.picture) << c.value;
    }
}

class CurrencyTest : public PanelsFixture {};

TEST_F(CurrencyTest, ACoinGrantIsStoredAtOnceAndCountsUpFromEightTenthsOfASecond) {
    GameData::SetCoin(1000);
    Items().GetCoin(500, {540, 960});
    EXPECT_EQ(GameData::Coin(), 1500);
    EXPECT_EQ(Counters().textCoin->text, "1,500");  // the store refreshed the coin text

    StepFor(0.2f);
    // 500 falls in the 301 to 500 band, hence 11 pieces.
    EXPECT_EQ(Flying(kCoinPiece), 11);
    // 0.75 s in all, just short of the 0.8 s at which counting starts.
    StepFor(0.55f);
    EXPECT_EQ(Counters().textCoin->text, "1,500");  // not counting yet

    StepFor(0.2f);  // 0.95 s: counting from 1,000
    // A reference to the live text, so both checks have to run before the next step changes it.
    // The comparison is by characters, which orders the numbers here only because the "1," prefix
    // is the same: "1,234" sorts before "1,500".
    const std::string& counting = Counters().textCoin->text;
    EXPECT_EQ(counting.substr(0, 2), "1,");
    EXPECT_LT(counting, "1,500");
    StepFor(0.5f);
    EXPECT_EQ(Counters().textCoin->text, "1500");  // landed: plain digits
    EXPECT_EQ(Flying(kCoinPiece), 0);
    EXPECT_EQ(PoolManager::Find(kCoinPiece)->inactiveCount(), 11);  // every piece went back
}

TEST_F(CurrencyTest, AGemGrantLeavesTheGemTextUntilItsCountUp) {
    GameData::SetGem(5);
    // Storing gems does not refresh their text as storing coins does, so the counter is set to 5
    // by hand to give the later checks a known start.
    Counters().SetGem();
    Items().GetGem(3, {540, 960});
    EXPECT_EQ(GameData::Gem(), 8);
    EXPECT_EQ(Counters().textGem->text, "5");
    StepFor(0.2f);
    EXPECT_EQ(Flying(kGemPiece), 3);
    StepFor(0.55f);
    EXPECT_EQ(Counters().textGem->text, "5");
    StepFor(0.7f);
    EXPECT_EQ(Counters().textGem->text, "8");
}

TEST_F(CurrencyTest, AHiddenCounterShowsTheBalanceInsteadOfCounting) {
    Counters().Hide();
    Items().GetGem(1200, {540, 960});
    // Just past the 0.8 s start: a running count would still be partway, so the full balance shows
    // that none ran.
    StepFor(0.85f);
    EXPECT_EQ(Counters().textGem->text, "1,200");
}

TEST_F(CurrencyTest, AGrantPastTheLargestBalanceStaysAtTheLargest) {
    // Only 5 below the limit, so adding 19 has to be capped instead of overflowing the int.
    GameData::SetCoin(std::numeric_limits<int>::max() - 5);
    Items().GetCoin(19, {540, 960});
    EXPECT_EQ(GameData::Coin(), std::numeric_limits<int>::max());
}

TEST_F(CurrencyTest, StarsFlyWithoutChangingABalance) {
    // Stars and game coins follow the picture counts: 230 gives 30 and 260 gives 25, where the
    // currency count would be 9 for both.
    overlay->FlyStars(230, {540, 960});
    StepFor(0.2f);
    EXPECT_EQ(Flying(kStarPiece), 30);
    EXPECT_EQ(GameData::Coin(), 0);
    EXPECT_EQ(GameData::Gem(), 0);
    overlay->FlyGameCoins(260, {540, 960});
    StepFor(0.2f);
    EXPECT_EQ(Flying(kGameCoinPiece), 25);
    StepFor(1.0f);
    EXPECT_EQ(Flying(kStarPiece) + Flying(kGameCoinPiece), 0);
}

TEST_F(CurrencyTest, PiecesWhosePoolWentWithItsSceneAreRemovedWhenTheyLand) {
    Items().GetCoin(40, {540, 960});
    StepFor(0.3f);
    Pool* pool = PoolManager::Find(kCoinPiece);
    ASSERT_NE(pool, nullptr);
    // The pieces are still in flight at 0.3 s and hang under the emitter, so they outlive the pool
    // and have nowhere to return to.
    World::Current().Destroy(&pool->gameObject());
    StepFor(1.0f);
    GameObject* emitter = overlay->gameObject().Find("GetItem/ItemCoin");
    ASSERT_NE(emitter, nullptr);
    // No children left means the landed pieces were destroyed, not stranded on the overlay.
    EXPECT_EQ(emitter->childCount(), 0u);
    EXPECT_EQ(Log::ErrorCount(), 0u);
}

TEST_F(CurrencyTest, SmallSizeDimsAndShrinksAndLargeSizeRestores) {
    CoinGem& counters = Counters();
    counters.SetSmallSize();
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(counters.GetComponent<CanvasGroup>()->alpha, CoinGem::SmallAlpha);
    EXPECT_FLOAT_EQ(counters.transform().localScale.x, CoinGem::SmallScale);
    counters.SetLargeSize();
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(counters.GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(counters.transform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace quillet::testing
