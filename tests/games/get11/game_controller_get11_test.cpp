// The get-11 game through its taps: a stored full field, one tap, and the field and score read
// once it has settled; one game over per stuck refill; restores; the table of new numbers.
#include "core/bricks/numbered_brick.h"
#include "core/state/game_ids.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_rules.h"
#include "games/get11/get11_scene.h"
#include "tests/games/support/puzzle_fixture.h"
#include "tests/case_name.h"

#include <array>
#include <set>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

// Rows top first, as the field is seen; five columns.
Cells Rows(std::initializer_list<std::array<int, 5>> rows) {
    Cells cells;
    int y = static_cast<int>(rows.size()) - 1;
    for (const auto& row : rows) {
        for (int x = 0; x < 5; ++x) cells[{x, y}] = row[static_cast<std::size_t>(x)];
        --y;
    }
    return cells;
}

class Get11Fixture : public PuzzleFixture {
protected:
    GameController_Get11* Build(const Cells& stored, int score = 0) {
        GameState state;
        state.SetField(Layout(stored, {5, 5}));
        state.SetScore(score);
        Store(GameIds::Get11, state);
        return BuildFresh();
    }
    GameController_Get11* BuildFresh() {
        BuildGet11Game(canvas);
        game = World::Current().FindObjectOfType<GameController_Get11>();
        overs = game->GameOver.Subscribe([this] { ++gameOvers; });
        Frames(2);
        return game;
    }
    bool TapAt(V cell) {
        game->OnCellChosen(cell);
        return RunUntil([this] { return !game->IsAnimating() || game->IsGameOver(); });
    }
    int Score() const { return game->State()->Score(); }
    bool IsFull() const {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                if (!game->NumberAt({x, y})) return false;
        return true;
    }

    GameController_Get11* game = nullptr;
    int gameOvers = 0;
    Connection overs;
};

// A field where nothing touches an equal neighbour but the cells named in each case.
const Cells Checker = Rows({{1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {1, 2, 1, 2, 1}});

TEST_F(Get11Fixture, ThreeEqualBricksBecomeOneHigherWhereTappedAndTheColumnsFallAndRefill) {
    Cells field = Checker;
    // Three 3s in the bottom row, (1, 0) to (3, 0).
    field[{1, 0}] = 3;
    field[{2, 0}] = 3;
    field[{3, 0}] = 3;
    Build(field);
    ASSERT_TRUE(TapAt({2, 0}));
    EXPECT_EQ(Score(), 4);
    EXPECT_EQ(game->NumberAt({2, 0}), 4);
    // The columns of the two that vanished fell by one.
    EXPECT_EQ(game->NumberAt({1, 0}), Checker.at({1, 1}));
    EXPECT_EQ(game->NumberAt({3, 3}), Checker.at({3, 4}));
    EXPECT_TRUE(IsFull());
    EXPECT_EQ(game->field.Get({2, 0})->ColorIndex(), 3);
}

TEST_F(Get11Fixture, ABrickWithoutEqualNeighbourChangesNothing) {
    Cells field = Checker;
    field[{0, 0}] = 5;
    field[{4, 4}] = 5;
    field[{4, 3}] = 5;
    Build(field);
    game->OnCellChosen({0, 0});
    EXPECT_FALSE(game->IsAnimating());
    Frames(30);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(game->NumberAt({0, 0}), 5);
}

TEST_F(Get11Fixture, AStuckRefillEndsTheGameOnceAfterTheLastLanding) {
    // Five 7s along the bottom; above them numbers that all differ and that no refill can draw (9 to
    // 28: within what play reaches on 25 cells, so the restore keeps them).
    Cells field;
    for (int x = 0; x < 5; ++x) {
        field[{x, 0}] = 7;
        for (int y = 1; y < 5; ++y) field[{x, y}] = 4 + x + 5 * y;
    }
    Build(field);
    ASSERT_FALSE(game->IsGameOver());
    ASSERT_TRUE(TapAt({2, 0}));
    Frames(120);
    EXPECT_EQ(game->NumberAt({2, 0}), 8);
    EXPECT_EQ(Score(), 8);
    EXPECT_TRUE(IsFull());
    // Four bricks fell in at the top; with this seed no two of them are equal, so nothing is left to
    // tap: one game over for the whole refill, not one per landing.
    ASSERT_TRUE(game->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
    game->OnCellChosen({0, 4});
    EXPECT_EQ(Score(), 8);
}

TEST_F(Get11Fixture, ARestoredStuckFieldEndsAtOnce) {
    Build(Checker);
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
}

struct BadStore {
    const char* name;
    std::vector<int> field;
};

class Get11BadRestore : public Get11Fixture, public ::testing::WithParamInterface<BadStore> {};

TEST_P(Get11BadRestore, StartsANewFullGame) {
    GameState state;
    state.SetField(GetParam().field);
    state.SetScore(30);
    Store(GameIds::Get11, state);
    BuildFresh();
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(IsFull());
    EXPECT_LE(game->LargestNumber(), 3);
    EXPECT_TRUE(Log::Contains("a new game starts", spdlog::level::warn));
}

std::vector<int> Full(int index, int value) {
    std::vector<int> field(25, 2);
    field[static_cast<std::size_t>(index)] = value;
    return field;
}

INSTANTIATE_TEST_SUITE_P(Get11, Get11BadRestore,
                         ::testing::Values(BadStore{"AHole", Full(12, 0)}, BadStore{"Negative", Full(0, -3)},
                                           BadStore{"TooLong", std::vector<int>(26, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawCase {
    int largest;
    int highest;
};

class NewNumbers : public ::testing::TestWithParam<DrawCase> {};

TEST_P(NewNumbers, ComeFromOneToTopLessOne) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Get11Rules::NewNumber(GetParam().largest));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), GetParam().highest);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(GetParam().highest));
}

INSTANTIATE_TEST_SUITE_P(Get11, NewNumbers,
                         ::testing::Values(DrawCase{0, 3}, DrawCase{4, 3}, DrawCase{5, 4}, DrawCase{6, 5}, DrawCase{11, 5}),
                         [](const auto& info) { return case_name::Of("Largest{}", info.param.largest); });

}  // namespace
}  // namespace quillet::puzzle_test
