// Saving after every step and restoring on the next start: what survives a restart, what is left out,
// what is rebuilt, and stored states that are broken or over.
#include "tests/games/countdown/count_down_fixture.h"

#include "games/falling_loop/restored_falling_game.h"
#include "platform/ui/text.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

class SaveAndRestore : public CountDownFixture {
protected:
    // As the app ends and starts again: the stored data stays, everything in memory goes.
    void Restart() {
        world.reset();
        ThemeController::Unload();
        UserProgress::Unload();
        world = std::make_unique<World>();
        Build();
    }
    Cells Field() const {
        Cells cells;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 8; ++y) {
                int number = 0;
                if (game->TryGetNumber({x, y}, number)) cells[{x, y}] = number;
            }
        return cells;
    }
};

TEST_F(SaveAndRestore, FieldCurrentBrickNextNumberAndScoreSurviveARestart) {
    Build();
    ASSERT_TRUE(DropAt(0));
    ASSERT_TRUE(DropAt(4));
    Seconds(1.0f);  // the new brick steps down a row, which saves
    ASSERT_EQ(game->CurrentBrick().y, 6);
    InputController::OnMove(1);  // a move alone is not saved
    const Cells field = Field();
    const int next = game->NextNumber();
    const int score = Score();

    Restart();
    EXPECT_EQ(game->CurrentBrick(), (V{2, 6}));
    Cells expected = field;
    expected.erase({1, 6});
    expected[{2, 6}] = field.at({1, 6});
    EXPECT_EQ(Field(), expected);
    EXPECT_EQ(game->NextNumber(), next);
    EXPECT_EQ(Score(), score);
    EXPECT_FALSE(game->IsGameOver());
}

TEST_F(SaveAndRestore, StarBricksAreLeftOutAndFloorsAreRebuiltUnderTheirBricks) {
    // Column 3 was raised with bricks on its floor, column 4 was raised and is empty.
    StoreGame({{V{0, 0}, -2}, {V{3, 0}, 0}, {V{3, 1}, 4}, {V{3, 2}, 5}, {V{4, 0}, 0}, {V{2, 7}, 6}}, {2, 7}, 3);
    Build();
    EXPECT_EQ(Field(), (Cells{{V{2, 7}, 6}, {V{3, 0}, 0}, {V{3, 1}, 4}, {V{3, 2}, 5}}));
    EXPECT_TRUE(game->IsUpLine(3));
    EXPECT_TRUE(game->ButtoinDownImage[3]->activeSelf());
    EXPECT_FALSE(game->IsUpLine(4));
    // Lowering the rebuilt column takes its floor away again.
    game->ExclusiveMoveUpBlocks(3);
    EXPECT_EQ(Resting(), (Cells{{V{3, 0}, 4}, {V{3, 1}, 5}}));
}

TEST_F(SaveAndRestore, TheFallingBrickIsNotTakenForAFloor) {
    StoreGame({{V{1, 1}, 6}}, {1, 1}, 3);
    Build();
    EXPECT_EQ(Field(), (Cells{{V{1, 1}, 6}}));
    EXPECT_FALSE(game->IsUpLine(1));
}

// Mended: the score went into the state at once and the field only at the next step, so leaving
// in the middle of a landing and coming back played that landing again on the old field: its score
// and its coins were earned twice. Whatever is saved restores one moment, field, score and coins
// together.
struct LeaveCase {
    const char* name;
    bool restartApp;  // the stored text is read again, not the state the app still holds
};

class LeaveMidLanding : public SaveAndRestore, public ::testing::WithParamInterface<LeaveCase> {
protected:
    bool CoinShown() const {
        const GameObject* board = game->fieldTransform->parent();
        for (std::size_t i = 0; i < board->childCount(); ++i)
            if (board->GetChild(i)->name().starts_with("CoinVFX")) return true;
        return false;
    }
};

TEST_P(LeaveMidLanding, RestoresTheMomentOfTheLandingAndScoresItOnce) {
    // The 3 dropped in column 2 merges with the 3 in (1, 0): a 2, 60 points and a coin; the 7 above
    // then falls, and the player leaves while it does.
    StoreGame({{V{1, 0}, 3}, {V{1, 1}, 7}, {V{2, 7}, 3}}, {2, 7}, 9);
    const CountDownSceneDef def{.coinProbability = 1};
    Build(def);
    InputController::OnMove(2);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([this] { return CoinShown(); }));
    ASSERT_TRUE(game->IsAnimating());  // the 7 is falling
    EXPECT_EQ(game->gameObject().Find("Board/Hud/Score/Value")->GetComponent<Text>()->text, "60");

    world.reset();
    if (GetParam().restartApp) {
        ThemeController::Unload();
        UserProgress::Unload();
    }
    world = std::make_unique<World>();
    Build(def);
    ASSERT_TRUE(RunUntil([this] { return IsSteering() && game->CurrentBrick().y == 7; }));
    EXPECT_EQ(Resting(), (Cells{{V{1, 0}, 7}, {V{2, 0}, 2}}));
    EXPECT_EQ(Score(), 60);
    EXPECT_EQ(Coins(), 1);
}

INSTANTIATE_TEST_SUITE_P(CountDown, LeaveMidLanding,
                         ::testing::Values(LeaveCase{"LeaveTheScene", false}, LeaveCase{"RestartTheApp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    bool over;
    std::vector<int> field;
};

class NewGameInstead : public SaveAndRestore, public ::testing::WithParamInterface<StartCase> {};

TEST_P(NewGameInstead, WhenTheStoredGameIsOverOrHasNoUsableField) {
    GameState2048Bricks state;
    state.SetField(GetParam().field);
    state.SetIsGameOver(GetParam().over);
    state.SetScore(500);
    state.SetCurrentBrick({0, 0});
    state.SetNextBrick(7);
    PlayerPrefs::SetString(GameIds::CountDown, state.ToJson());
    UserProgress::Current().SetStars(4);
    Build();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(game->CurrentBrick(), (V{2, 7}));
    EXPECT_EQ(Resting(), Cells{});
    EXPECT_EQ(game->State()->TopScore(), 500);  // the best score stays
}

std::vector<int> FieldWith(std::size_t size) {
    std::vector<int> field(size, 0);
    field[0] = 3;
    return field;
}

INSTANTIATE_TEST_SUITE_P(CountDown, NewGameInstead,
                         ::testing::Values(StartCase{"Over", true, FieldWith(40)},
                                           StartCase{"NoField", false, {}},
                                           StartCase{"WrongSize", false, FieldWith(35)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RepairCase {
    const char* name;
    Cells field;
    V current;
    int next;
    bool newGame;      // the spawn cell was taken: nothing to repair with
    bool newBrick;     // a new falling brick in the spawn cell
    bool newNext;      // a new next number
};

class Repair : public SaveAndRestore, public ::testing::WithParamInterface<RepairCase> {};

// Mended: a restored state is checked, never trusted.
TEST_P(Repair, ABrokenFallingBrickOrNextNumberIsReplaced) {
    const RepairCase& c = GetParam();
    StoreGame(c.field, c.current, c.next);
    Build();
    const V spawn{2, 7};
    if (c.newGame) {
        EXPECT_EQ(Resting(), Cells{});
        EXPECT_EQ(game->CurrentBrick(), spawn);
        return;
    }
    if (c.newBrick) {
        EXPECT_EQ(game->CurrentBrick(), spawn);
        int number = 0;
        ASSERT_TRUE(game->TryGetNumber(spawn, number));
        EXPECT_GE(number, 2);
        EXPECT_LE(number, 4);
    } else {
        EXPECT_EQ(game->CurrentBrick(), c.current);
    }
    if (c.newNext) {
        EXPECT_GE(game->NextNumber(), 2);
        EXPECT_LE(game->NextNumber(), 4);
    } else {
        EXPECT_EQ(game->NextNumber(), c.next);
    }
    // The repaired state is what is stored now.
    EXPECT_EQ(game->State()->CurrentBrick(), game->CurrentBrick());
    EXPECT_EQ(game->State()->NextBrick(), game->NextNumber());
    // And it plays.
    EXPECT_TRUE(DropAt(0));
}

INSTANTIATE_TEST_SUITE_P(
    CountDown, Repair,
    ::testing::Values(RepairCase{"Sound", {{V{3, 5}, 4}}, V{3, 5}, 6, false, false, false},
                      RepairCase{"OutsideTheField", {{V{0, 0}, 4}}, V{7, 2}, 6, false, true, false},
                      RepairCase{"NegativeCell", {{V{0, 0}, 4}}, V{-1, 0}, 6, false, true, false},
                      RepairCase{"OnAnEmptyCell", {{V{0, 0}, 4}}, V{1, 5}, 6, false, true, false},
                      RepairCase{"OnAStarBrick", {{V{1, 0}, -3}}, V{1, 0}, 6, false, true, false},
                      RepairCase{"NextBelowOne", {{V{2, 7}, 4}}, V{2, 7}, 0, false, false, true},
                      RepairCase{"NextNegative", {{V{2, 7}, 4}}, V{2, 7}, -5, false, false, true},
                      RepairCase{"SpawnCellTaken", {{V{2, 7}, 4}, {V{1, 3}, 5}}, V{1, 4}, 6, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::countdown_test
