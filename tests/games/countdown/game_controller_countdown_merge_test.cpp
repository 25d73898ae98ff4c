// Count-down resolution through the whole game: a brick is dropped onto a stored field and the field,
// score, stars and fly-ins are read once the next brick is being steered.
#include "tests/games/countdown/count_down_fixture.h"

#include "games/countdown/count_down_rule_set.h"
#include "games/falling_loop/falling_simulation.h"
#include "tests/case_name.h"

#include <random>

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

struct MergeCase {
    const char* name;
    Cells field;      // resting bricks before the drop
    int falling;      // number of the dropped brick (it starts at the top of the middle column)
    int column;       // where it is dropped
    Cells after;      // resting bricks once resolved
    int score;
    int stars;
    std::vector<int> flyIns;  // values of the star fly-ins, in order
};

class Resolution : public CountDownFixture, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Resolution, CountsDownScoresAndCollectsStars) {
    const MergeCase& c = GetParam();
    Cells stored = c.field;
    stored[{2, 7}] = c.falling;
    StoreGame(stored, {2, 7}, 9);
    Build();
    ASSERT_TRUE(DropAt(c.column));
    EXPECT_EQ(Resting(), c.after);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(Stars(), c.stars);
    std::vector<int> flyIns;
    for (const auto& f : Overlay()->stars) flyIns.push_back(f.value);
    EXPECT_EQ(flyIns, c.flyIns);
}

INSTANTIATE_TEST_SUITE_P(
    CountDown, Resolution,
    ::testing::Values(
        MergeCase{"TwoThreesMakeTwo", {{V{1, 0}, 3}}, 3, 1, {{V{1, 0}, 2}}, 60, 0, {}},
        MergeCase{"ThreeThreesMakeOne", {{V{0, 0}, 3}, {V{1, 0}, 3}}, 3, 1, {{V{1, 0}, 1}}, 60, 0, {}},
        // 3 + 1 − 4 = 0 becomes −1: a one-star brick, collected at once.
        MergeCase{"FourThreesMakeAOneStarBrick", {{V{0, 0}, 3}, {V{1, 0}, 3}, {V{2, 0}, 3}}, 3, 1, {}, 30000, 1, {50}},
        MergeCase{"TwoOnesMakeMinusOne", {{V{1, 0}, 1}}, 1, 1, {}, 10000, 1, {50}},
        MergeCase{"ThreeOnesMakeMinusTwo", {{V{0, 0}, 1}, {V{1, 0}, 1}}, 1, 1, {}, 20000, 2, {100}},
        MergeCase{"ALoneBrickMergesNothing", {{V{0, 0}, 5}}, 4, 1, {{V{0, 0}, 5}, {V{1, 0}, 4}}, 0, 0, {}},
        // The merged 2 falls next to the other 2 and merges again in the next pass.
        MergeCase{"AChainAfterAFall", {{V{0, 0}, 2}, {V{1, 0}, 3}}, 3, 1, {{V{1, 0}, 1}}, 100, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class StarBricks : public CountDownFixture {};

TEST_F(StarBricks, TwoMinusTwoStarBricksMergeIntoMinusFour) {
    StoreGame({{V{1, 0}, 1}, {V{2, 0}, 1}, {V{2, 7}, 1}}, {2, 7}, 9);
    Build();
    Place({0, 0}, -2);
    // Three 1s give −2, which falls next to the other −2: −2 × 2 = −4, four stars.
    ASSERT_TRUE(DropAt(1));
    EXPECT_EQ(Resting(), Cells{});
    EXPECT_EQ(Score(), 20000 + 10000);
    EXPECT_EQ(Stars(), 4);
    ASSERT_EQ(Overlay()->stars.size(), 1u);
    EXPECT_EQ(Overlay()->stars[0].value, 200);
}

TEST_F(StarBricks, MinusNineGivesSixStarsAndAFlyInOf450AndIsRecorded) {
    // Four 1s give −3, which falls between two −3s: −3 × 3 = −9.
    StoreGame({{V{1, 0}, 1}, {V{1, 1}, 1}, {V{0, 1}, 1}, {V{1, 7}, 1}}, {1, 7}, 9);
    Build();
    Place({0, 0}, -3);
    Place({2, 0}, -3);
    ASSERT_TRUE(DropAt(1));
    EXPECT_EQ(Resting(), Cells{});
    EXPECT_EQ(Score(), 30000 + 20000);
    EXPECT_EQ(Stars(), 6);
    ASSERT_EQ(Overlay()->stars.size(), 1u);
    EXPECT_EQ(Overlay()->stars[0].value, 450);
    EXPECT_EQ(PlayerPrefs::GetInt("open_block_number_10", -1), 1);
}

TEST_F(StarBricks, CollectingLetsBricksFallWithoutMerging) {
    StoreGame({{V{2, 7}, 7}}, {2, 7}, 9);
    Build();
    Place({0, 0}, -1);
    Place({0, 1}, 4);
    Place({1, 0}, 4);
    ASSERT_TRUE(DropAt(4));
    EXPECT_EQ(Resting(), (Cells{{V{0, 0}, 4}, {V{1, 0}, 4}, {V{4, 0}, 7}}));
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Score(), 0);
}

TEST_F(StarBricks, AwardWaitsOneSecondThenRaisesTheNumbersThatFall) {
    StoreGame({{V{1, 0}, 1}, {V{2, 7}, 1}}, {2, 7}, 9);
    Build();
    InputController::OnMove(1);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return game->PendingStars() > 0; }));
    EXPECT_EQ(Stars(), 0);
    Seconds(1.1f);
    EXPECT_EQ(Stars(), 1);
    // New numbers are drawn from stars + 2 to stars + 4.
    ASSERT_TRUE(DropAt(0));
    EXPECT_GE(game->NextNumber(), 3);
    EXPECT_LE(game->NextNumber(), 5);
}

// Mended: a star award still waiting is added at once when the game ends or the game goes away.
TEST_F(StarBricks, AWaitingAwardIsAddedAtGameOver) {
    Cells stored;
    for (int y = 0; y < 7; ++y) stored[{2, y}] = 5 + y % 2;
    stored[{2, 7}] = 9;
    StoreGame(stored, {2, 7}, 9);
    Build();
    Place({0, 0}, -3);
    // The brick lands where it appeared; the star brick is collected; the next brick finds its cell taken.
    ASSERT_TRUE(RunUntil([this] { return game->IsGameOver(); }));
    EXPECT_EQ(game->PendingStars(), 0);
    EXPECT_EQ(Stars(), 3);
}

TEST_F(StarBricks, AWaitingAwardIsAddedWhenTheGameIsDestroyed) {
    StoreGame({{V{1, 0}, 1}, {V{2, 7}, 1}}, {2, 7}, 9);
    Build();
    InputController::OnMove(1);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return game->PendingStars() > 0; }));
    Destroy(&game->gameObject());
    EXPECT_EQ(Stars(), 1);
    Frames(90);
    EXPECT_EQ(Stars(), 1);  // and only once
    EXPECT_EQ(GameController_CountDown::instance(), nullptr);
}

struct RecordCase {
    int starsBefore;
    int collected;
    const char* key;  // nullptr: nothing recorded
};

class StarRecords : public CountDownFixture, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(StarRecords, OnlyTheTotalReachedIsRecordedFromSixToSixteen) {
    const RecordCase& c = GetParam();
    UserProgress::Current().SetStars(c.starsBefore);
    CountDownRules::RecordsStars(c.starsBefore + c.collected);
    for (int number = 10; number <= 30; ++number) {
        const std::string key = "open_block_number_" + std::to_string(number);
        EXPECT_EQ(PlayerPrefs::HasKey(key), c.key && key == c.key) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(CountDown, StarRecords,
                         ::testing::Values(RecordCase{4, 1, nullptr},                   // 5: not yet
                                           RecordCase{5, 1, "open_block_number_10"},    // 6
                                           RecordCase{5, 3, "open_block_number_12"},    // 8 alone
                                           RecordCase{10, 6, "open_block_number_20"},   // 16
                                           RecordCase{12, 5, nullptr}),                // 17: past the records
                         [](const auto& info) {
                             return case_name::Of("Stars{}Plus{}", info.param.starsBefore, info.param.collected);
                         });

TEST_F(StarRecords, ARecordCountsEveryTimeTheTotalIsReached) {
    CountDownRules::RecordsStars(6);
    CountDownRules::RecordsStars(6);
    EXPECT_EQ(PlayerPrefs::GetInt("open_block_number_10"), 2);
}

struct CoinCase {
    const char* name;
    float coinProbability;
    Cells field;
    int falling;
    int coins;
};

class CoinDrops : public CountDownFixture, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinDrops, OnlyMergesIntoOrdinaryBricksCanDropACoin) {
    const CoinCase& c = GetParam();
    Cells stored = c.field;
    stored[{2, 7}] = c.falling;
    StoreGame(stored, {2, 7}, 9);
    CountDownSceneDef def;
    def.coinProbability = c.coinProbability;
    Build(def);
    ASSERT_TRUE(DropAt(1));
    EXPECT_EQ(Coins(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(CountDown, CoinDrops,
                         ::testing::Values(CoinCase{"Certain", 1, {{V{1, 0}, 3}}, 3, 1},
                                           CoinCase{"Never", 0, {{V{1, 0}, 3}}, 3, 0},
                                           CoinCase{"NotForAStarBrick", 1, {{V{1, 0}, 1}}, 1, 0},
                                           CoinCase{"NotForMinusOneFromThrees", 1,
                                                    {{V{0, 0}, 3}, {V{1, 0}, 3}, {V{2, 0}, 3}}, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mended: every area of a pass counts its own target down when its own slide ends; the fall and the
// next pass wait for all of them.
class SeveralAreas : public CountDownFixture {};

TEST_F(SeveralAreas, EveryAreaOfAPassCountsDownItsOwnTarget) {
    // The dropped 3 lands on the 9 between two 3s: one area, 1 left at (2, 1). The 5 and the 7 above the
    // emptied cells fall onto equal bricks: two areas in the second pass, the right one a cell longer.
    StoreGame({{V{1, 0}, 5}, {V{1, 1}, 3}, {V{1, 2}, 5}, {V{2, 0}, 9}, {V{3, 0}, 7}, {V{3, 1}, 3}, {V{3, 2}, 7},
               {V{4, 0}, 7}, {V{2, 7}, 3}},
              {2, 7}, 9);
    Build();
    InputController::OnMove(2);
    InputController::OnDown();
    // The left target is counted down as soon as its own slide ends, while the right one still slides.
    int left = 0, right = 0;
    ASSERT_TRUE(RunUntil([&] { return game->TryGetNumber({1, 1}, left) && left == 4; }));
    ASSERT_TRUE(game->TryGetNumber({3, 1}, right));
    EXPECT_EQ(right, 7);
    ASSERT_TRUE(RunUntil([this] { return IsSteering(); }));
    EXPECT_EQ(Resting(), (Cells{{V{1, 0}, 4}, {V{2, 0}, 9}, {V{2, 1}, 1}, {V{3, 0}, 5}}));
    EXPECT_EQ(Score(), 60 + 100 + 180);
}

// The animated resolution of the game agrees with the plain simulation on random fields.
class AgreesWithSimulation : public CountDownFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AgreesWithSimulation, SameFieldAndScore) {
    std::mt19937 random(GetParam());
    FallingSimulation simulation({5, 8}, CountDownRuleSet::Instance());
    Cells stored;
    for (int x = 0; x < 5; ++x) {
        const int height = std::uniform_int_distribution<int>(0, x == 2 ? 3 : 5)(random);
        for (int y = 0; y < height; ++y) {
            const int number = std::uniform_int_distribution<int>(1, 4)(random);
            stored[{x, y}] = number;
            simulation.Set({x, y}, number);
        }
    }
    const int falling = std::uniform_int_distribution<int>(1, 4)(random);
    const int column = std::uniform_int_distribution<int>(0, 4)(random);
    const Vector2Int landed{column, simulation.LandingRow({column, 7})};
    simulation.Set(landed, falling);
    const auto outcome = simulation.Resolve(landed);

    stored[{2, 7}] = falling;
    StoreGame(stored, {2, 7}, 9);
    Build();
    ASSERT_TRUE(DropAt(column));
    Cells expected;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 8; ++y)
            if (!simulation.IsEmpty({x, y})) expected[{x, y}] = simulation.At({x, y});
    EXPECT_EQ(Resting(), expected);
    EXPECT_EQ(Score(), outcome.score);
    EXPECT_EQ(Stars(), outcome.stars);
}

INSTANTIATE_TEST_SUITE_P(CountDown, AgreesWithSimulation, ::testing::Range(1u, 41u),
                         [](const auto& info) { return case_name::Of("Seed{}", info.param); });

}  // namespace
}  // namespace quillet::countdown_test
