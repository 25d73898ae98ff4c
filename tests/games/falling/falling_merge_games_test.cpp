// The three falling-merge games on the shared falling loop: a new game's bottom row, merges to the
// nearest power of two scoring the new number, whole-row falling, 2048Up's game over when no top cell
// is free, validated restores, column buttons ignored while a landing resolves or after game over,
// and the hosted-game contract (no continue, no stars, the session's score untouched).
#include "tests/games/countdown/count_down_fixture.h"

#include "games/falling/falling_merge_rules.h"
#include "games/falling/falling_scene.h"
#include "games/falling_loop/falling_game_controller.h"
#include "shell/flow/play_manager.h"

#include <algorithm>

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;
constexpr int Rows = 8;

// Each test stores a field if it needs one, builds one of the games into the world and then plays
// it through InputController or the controller itself. Table tests end every case with Reset(), so
// no case sees the world or the stored game of the one before.
class FallingMergeGames : public CountDownFixture {
protected:
    // Takes the scene builder as a function pointer so that one table can run all three games. The
    // controller is looked up after the first frame, and callers assert the returned pointer
    // before using it.
    FallingGameController* BuildVariant(GameObject* (*build)(GameObject*)) {
        GameObject* canvas = ui::CreateCanvas("Canvas");
        build(canvas);
        Frames(1);
        falling = FallingGameController::Current();
        return falling;
    }

    // Game over is enough by itself, whatever the other two flags say; otherwise the brick must
    // have stopped dropping and its landing must have played out.
    bool Resolved() const { return falling->IsGameOver() || (!falling->IsAnimating() && !falling->IsFalling()); }
    // The move comes first even if the brick is already in that column: as the countdown tests
    // show, OnDown() needs a touch since the last landing. True only means that nothing is under
    // way any more, so callers check the field or the score as well.
    bool Drop(int column) {
        InputController::OnMove(column);
        InputController::OnDown();
        return RunUntil([this] { return Resolved(); });
    }
    // Leaves out the falling brick, which TryGetNumber() would report like any landed one; empty
    // cells get no entry.
    Cells Field() const {
        Cells cells;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < Rows; ++y) {
                int number = 0;
                if (V{x, y} != falling->CurrentBrick() && falling->TryGetNumber({x, y}, number)) cells[{x, y}] = number;
            }
        return cells;
    }

    // A fresh world and store for the next case of a table.
    void Reset() {
        falling = nullptr;
        // The old world is destroyed before the new one is made. Assigning make_unique directly
        // would construct the second world while the first was still alive.
        world.reset();
        Forget();
        world = std::make_unique<World>();
    }

    // Not owned: set by BuildVariant() and cleared by Reset() before its world goes.
    FallingGameController* falling = nullptr;
};

struct Variant {
    const char* name;
    std::string_view id;
    GameObject* (*build)(GameObject*);
};
const Variant Variants[] = {
    {"Bricks", GameIds::Bricks2048, Build2048BricksGame},
    {"Move", GameIds::Move2048, Build2048MoveGame},
    {"Up", GameIds::Up2048, Build2048UpGame},
};

TEST_F(FallingMergeGames, ANewGameStartsWithEachPowerOnceAlongTheBottomRowAndPlaysOnItsOwnState) {
    for (const Variant& variant : Variants) {
        SCOPED_TRACE(variant.name);
        // Set before the build, so that a game writing to the session's score while it starts
        // would show up below.
        PlayManager::Instance()->score = 77;
        ASSERT_TRUE(BuildVariant(variant.build));
        EXPECT_EQ(falling->GameId(), variant.id);
        std::vector<int> row;
        for (int x = 0; x < 5; ++x) {
            int number = 0;
            ASSERT_TRUE(falling->TryGetNumber({x, 0}, number));
            row.push_back(number);
        }
        // The order along the row is random. Sorted, the row must match exactly, so a repeated
        // power such as 2, 2, 8, 16, 32 fails.
        std::sort(row.begin(), row.end());
        EXPECT_EQ(row, (std::vector<int>{2, 4, 8, 16, 32}));
        int number = 0;
        ASSERT_TRUE(falling->TryGetNumber(falling->CurrentBrick(), number));
        EXPECT_TRUE(number == 2 || number == 4 || number == 8 || number == 16) << number;
        EXPECT_TRUE(FallingMergeRules::IsPowerOfTwo(falling->NextNumber()));
        // Its own game: no continue, no stars, the session's score left alone.
        EXPECT_FALSE(falling->EndsOnResult());
        EXPECT_FALSE(falling->CanContinue());
        EXPECT_EQ(falling->Stars(), 0);
        EXPECT_EQ(PlayManager::Instance()->score, 77);
        Reset();
    }
}

TEST_F(FallingMergeGames, AnAreaMergesIntoTheNearestPowerOfTwoAndScoresTheNewNumber) {
    struct Case {
        const char* name;
        Cells field;  // the brick of 4 is dropped in column 0 onto these
        int merged;
    };
    // The brick lands at (0, 1), and the 2 at (1, 0) props up the fours of column 1 so that they
    // touch it. Three and five fours both give the factor 4, hence 4 * 4 = 16 in both cases.
    const Case cases[] = {
        {"two fours", {{V{0, 0}, 4}}, 8},
        {"three fours", {{V{0, 0}, 4}, {V{1, 1}, 4}, {V{1, 0}, 2}}, 16},
        {"five fours", {{V{0, 0}, 4}, {V{1, 1}, 4}, {V{1, 2}, 4}, {V{1, 3}, 4}, {V{1, 0}, 2}}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells stored = c.field;
        // The falling brick is stored as a cell of the field like the others; StoreGame is then
        // told which cell it is.
        stored[{0, 7}] = 4;
        StoreGame(stored, {0, 7}, 2, Rows, 100, GameIds::Bricks2048);
        ASSERT_TRUE(BuildVariant(Build2048BricksGame));
        ASSERT_TRUE(Drop(0));
        int number = 0;
        ASSERT_TRUE(falling->TryGetNumber({0, 0}, number));
        EXPECT_EQ(number, c.merged);
        // The new number is added once to the stored 100, not once per brick: 108 for two fours,
        // 116 for three or five.
        EXPECT_EQ(falling->Score(), 100 + c.merged);
        EXPECT_EQ(falling->PendingStars(), 0);
        Reset();
    }
}

TEST_F(FallingMergeGames, TheBrickKeepsToWholeRowsAndLandsWithoutGrace) {
    StoreGame({{V{2, 7}, 4}, {V{2, 5}, 8}}, {2, 7}, 2, Rows, 0, GameIds::Bricks2048);
    ASSERT_TRUE(BuildVariant(Build2048BricksGame));
    const Vector2 top = falling->GetBrickPosition({2, 7});
    Seconds(0.6f);  // 1 row a second: still on its row, not drawn part way down
    EXPECT_EQ(falling->CurrentBrick(), (V{2, 7}));
    EXPECT_EQ(falling->field.Get({2, 7})->transform().anchoredPosition, top);
    // 1.1 s in all, just past the first row time.
    Seconds(0.5f);
    EXPECT_EQ(falling->CurrentBrick(), (V{2, 6}));
    // It can go no lower: it lands at the next row time.
    Seconds(1.05f);
    // The landing may already be over by now; then the next brick has taken its place and the
    // current cell is no longer (2, 6).
    EXPECT_TRUE(falling->IsAnimating() || falling->CurrentBrick() != V(2, 6));
}

TEST_F(FallingMergeGames, UpEndsWhenNoTopCellIsFreeAndRaisesItsGameOverOnce) {
    Cells stored;
    // A checkerboard of 2s and 4s has no equal neighbours, and the 16 on top of column 2 matches
    // none of them. The brick therefore lands where it stands without a merge, and the whole top
    // row stays taken.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < (x == 2 ? Rows - 1 : Rows); ++y) stored[{x, y}] = (x + y) % 2 == 0 ? 2 : 4;
    stored[{2, 7}] = 16;
    StoreGame(stored, {2, 7}, 8, Rows, 0, GameIds::Up2048);
    ASSERT_TRUE(BuildVariant(Build2048UpGame));
    int overs = 0;
    auto heard = falling->GameOver.Subscribe([&] { ++overs; });
    ASSERT_TRUE(RunUntil([this] { return falling->IsGameOver(); }, 600));
    // Time for a second game over to be raised, which the count would show.
    Seconds(1);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(falling->State()->IsGameOver());
    // Over: the column buttons and the keys do nothing.
    const Cells before = Field();
    falling->ExclusiveMoveUpBlocks(0);
    InputController::OnLeft();
    Frames(2);
    EXPECT_FALSE(falling->IsUpLine(0));
    EXPECT_EQ(Field(), before);
}

TEST_F(FallingMergeGames, UpColumnButtonsWaitWhileALandingResolves) {
    StoreGame({{V{0, 0}, 4}, {V{0, 1}, 4}, {V{0, 7}, 4}}, {0, 7}, 2, Rows, 0, GameIds::Up2048);
    ASSERT_TRUE(BuildVariant(Build2048UpGame));
    InputController::OnMove(0);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return falling->IsResolving(); }, 120));
    // Column 1 is empty and has no part in the merge, so only the landing can be the reason for
    // the refusal. The same call succeeds below once the landing is resolved.
    falling->ExclusiveMoveUpBlocks(1);
    EXPECT_FALSE(falling->IsUpLine(1));
    ASSERT_TRUE(RunUntil([this] { return Resolved(); }));
    falling->ExclusiveMoveUpBlocks(1);
    EXPECT_TRUE(falling->IsUpLine(1));
    int floor = -1;
    EXPECT_TRUE(falling->TryGetNumber({1, 0}, floor));
    EXPECT_EQ(floor, FallingRuleSet::FloorNumber);
}

TEST_F(FallingMergeGames, ARestoreTakesOnlyPowersOfTwo) {
    struct Case {
        const char* name;
        Cells field;
        Vector2Int current;
        int next;
        bool restored;  // else a new game
    };
    // A bad cell discards the whole stored game, and 1 is refused although it is 2 to the power 0.
    // A bad next number or a misplaced falling brick is only replaced, and the rest is kept.
    const Case cases[] = {
        {"a cell of 3", {{V{0, 0}, 3}, {V{2, 7}, 4}}, {2, 7}, 2, false},
        {"a cell of 1", {{V{0, 0}, 1}, {V{2, 7}, 4}}, {2, 7}, 2, false},
        {"a next brick of 6, drawn anew", {{V{0, 0}, 8}, {V{2, 7}, 4}}, {2, 7}, 6, true},
        {"the falling brick on an empty cell, placed anew", {{V{0, 0}, 8}}, {3, 3}, 2, true},
        {"powers of two", {{V{0, 0}, 8}, {V{1, 0}, 1024}, {V{2, 7}, 4}}, {2, 7}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGame(c.field, c.current, c.next, Rows, 40, GameIds::Bricks2048);
        ASSERT_TRUE(BuildVariant(Build2048BricksGame));
        // The score tells the outcomes apart: a restored game keeps the stored 40, a new one
        // starts at 0.
        EXPECT_EQ(falling->Score(), c.restored ? 40 : 0);
        int number = 0;
        ASSERT_TRUE(falling->TryGetNumber(falling->CurrentBrick(), number));
        EXPECT_TRUE(FallingMergeRules::IsPowerOfTwo(number)) << number;
        EXPECT_TRUE(FallingMergeRules::IsPowerOfTwo(falling->NextNumber())) << falling->NextNumber();
        // Field() skips the falling brick, which is why that one is checked separately above.
        for (const auto& [cell, n] : Field()) EXPECT_TRUE(FallingMergeRules::IsPowerOfTwo(n)) << n;
        Reset();
    }
}

}  // namespace
}  // namespace quillet::countdown_test
