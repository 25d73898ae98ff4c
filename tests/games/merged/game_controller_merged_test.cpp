// The merged game through the whole game: a piece is dropped onto a stored field and the field,
// score and coins are read once the next piece is offered.
#include "tests/games/merged/merged_fixture.h"

#include "core/contract/pause_reasons.h"
#include "core/state/user_progress.h"

namespace quillet::merged_test {
namespace {

using V = Vector2Int;

struct MergeCase {
    const char* name;
    Cells field;
    std::vector<int> piece;
    int turns;
    V first;  // cell of the piece's first brick
    Cells after;
    int score;
};

class MergedResolution : public MergedFixture, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergedResolution, MergesChainsAndExplodes) {
    const MergeCase& c = GetParam();
    StoreGame(c.field, c.piece);
    MergedSceneDef def;
    def.coinProbability = 0;
    Build(def);
    KeyDrop(c.first, c.turns);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field(), c.after);
    EXPECT_EQ(Score(), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    Merged, MergedResolution,
    ::testing::Values(
        MergeCase{"AThreeBesideTwoThreesMakesAFourWhereItLanded", {{V{0, 0}, 3}, {V{1, 0}, 3}}, {3}, 0, {2, 0}, {{V{2, 0}, 4}}, 4},
        MergeCase{"TwoOfAGroupMergeNothing", {{V{0, 0}, 3}}, {3}, 0, {1, 0}, {{V{0, 0}, 3}, {V{1, 0}, 3}}, 0},
        MergeCase{"AMergedBrickChainsIntoTheNextGroup",
                  {{V{0, 0}, 1}, {V{1, 0}, 1}, {V{3, 0}, 2}, {V{3, 1}, 2}}, {1}, 0, {2, 0}, {{V{2, 0}, 3}}, 2 + 3},
        // Three 7s give an 8, which explodes: its eight neighbours go, and only the 8 scores.
        MergeCase{"ThreeSevensExplodeWithTheirNeighbours",
                  {{V{0, 0}, 6}, {V{1, 0}, 6}, {V{2, 1}, 7}, {V{3, 1}, 7}, {V{3, 0}, 2}, {V{1, 1}, 4}, {V{4, 4}, 1}},
                  {6}, 0, {2, 0}, {{V{4, 4}, 1}}, 7 + 8},
        // Turned once clockwise the second brick lies below the first.
        MergeCase{"ATurnedPiecePutsItsSecondBrickBelow", {}, {1, 2}, 1, {2, 2}, {{V{2, 2}, 1}, {V{2, 1}, 2}}, 0},
        MergeCase{"TwoTurnsPutItLeft", {}, {1, 2}, 2, {2, 2}, {{V{2, 2}, 1}, {V{1, 2}, 2}}, 0},
        // Of a two-brick piece the smaller number resolves first: the 2 makes a 3, which then
        // joins the dropped 3 and the stored one.
        MergeCase{"TheSmallerBrickOfAPieceResolvesFirst",
                  {{V{0, 1}, 2}, {V{1, 1}, 2}, {V{3, 0}, 3}}, {2, 3}, 0, {1, 0}, {{V{1, 0}, 4}}, 3 + 4}),
    [](const auto& info) { return std::string(info.param.name); });

class MergedGame : public MergedFixture {};

TEST_F(MergedGame, AnExplodingMergeGivesNoCoin) {
    StoreGame({{V{0, 0}, 6}, {V{1, 0}, 6}, {V{2, 1}, 7}, {V{3, 1}, 7}}, {6});
    MergedSceneDef def;
    def.coinProbability = 1;
    Build(def);
    KeyDrop({2, 0});
    ASSERT_TRUE(Settle());
    // The 6s merging into a 7 give one; the 7s exploding give none.
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Field(), Cells{});
}

TEST_F(MergedGame, ADragLandsThePieceAndARefusedDropFliesBack) {
    StoreGame({{V{4, 2}, 5}}, {1, 2});
    Build();
    const Vector2 home = PieceCentre();
    // The second brick would land on the 5.
    DragTo({3, 2});
    Frames(15);
    EXPECT_EQ(Piece(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Field(), (Cells{{V{4, 2}, 5}}));
    EXPECT_NEAR(PieceCentre().x, home.x, 0.5f);
    EXPECT_NEAR(PieceCentre().y, home.y, 0.5f);

    DragTo({0, 4});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field(), (Cells{{V{4, 2}, 5}, {V{0, 4}, 1}, {V{1, 4}, 2}}));
}

TEST_F(MergedGame, ATapTurnsThePieceAndATapDuringTheTurnDoesNothing) {
    StoreGame({}, {1, 2});
    Build();
    Tap(PieceCentre());
    Frames(2);
    EXPECT_EQ(game->PieceTurns(), 1);
    Tap(PieceCentre());
    Frames(20);
    EXPECT_EQ(game->PieceTurns(), 1);
    // The numbers stay upright: each brick turns back by what the piece turned.
    for (const auto& brick : PieceObject().bricks)
        EXPECT_NEAR(brick->transform().localRotation + PieceObject().transform().localRotation, 0, 0.01f);
}

// Mended: a drag that began mid-turn rounded each brick's position on its own, so both could land
// in one cell or in diagonal cells. The drag finishes the turn; the second cell follows the first.
TEST_F(MergedGame, ADragStartedDuringATurnLandsOnTwoNeighbouringCells) {
    StoreGame({}, {1, 2});
    Build();
    Tap(PieceCentre());
    Frames(1);
    ASSERT_TRUE(PieceObject().IsTurning());
    DragTo({2, 3});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field(), (Cells{{V{2, 3}, 1}, {V{2, 2}, 2}}));
}

// Mended: the resolution reported itself complete at the end of the first slide, so the next piece
// came (and the game saved) while a chain still ran.
TEST_F(MergedGame, TheNextPieceComesOnlyOnceTheWholeChainIsOver) {
    StoreGame({{V{0, 0}, 1}, {V{1, 0}, 1}, {V{3, 0}, 2}, {V{3, 1}, 2}, {V{2, 1}, 3}, {V{2, 2}, 3}}, {1});
    Build();
    const std::string before = PlayerPrefs::GetString(GameIds::Merged);
    KeyDrop({2, 0});
    ASSERT_TRUE(game->IsResolving());
    int frames = 0;
    while (game->IsResolving() && frames++ < 600) {
        EXPECT_EQ(game->PieceCount(), 0);
        EXPECT_EQ(PlayerPrefs::GetString(GameIds::Merged), before);  // saved only at rest
        Frames(1);
    }
    ASSERT_GT(game->PieceCount(), 0);
    // 1 → 2 → 3 → 4, each chain step done before the piece appeared.
    EXPECT_EQ(Field(), (Cells{{V{2, 0}, 4}}));
    EXPECT_EQ(Score(), 2 + 3 + 4);
    const auto stored = Stored();
    EXPECT_EQ(stored->GetNextBricks(), Piece());
    EXPECT_EQ(stored->Score(), 9);
}

// Mended: the explosion saved an empty piece, and restoring that started over at score 0.
TEST_F(MergedGame, AGameStoredWithoutAPieceKeepsItsFieldAndScore) {
    StoreGame({{V{1, 1}, 4}}, {}, 40);
    Build();
    EXPECT_EQ(Score(), 40);
    EXPECT_EQ(Field(), (Cells{{V{1, 1}, 4}}));
    EXPECT_GE(game->PieceCount(), 1);
    EXPECT_FALSE(Stored()->GetNextBricks().empty());
}

TEST_F(MergedGame, AStoredPieceIsOfferedAgainAndALongOneIsCut) {
    StoreGame({}, {5, 2}, 12);
    Build();
    EXPECT_EQ(Piece(), (std::vector<int>{5, 2}));
    EXPECT_EQ(Score(), 12);
    world.reset();
    world = std::make_unique<World>();
    Forget();
    canvas = ui::CreateCanvas("Canvas");
    // Mended: seven stored numbers made drawing the next piece loop for ever.
    StoreGame({}, {1, 2, 3, 4, 5, 6, 1}, 12);
    Build();
    EXPECT_EQ(Piece(), (std::vector<int>{1, 2}));
}

TEST_F(MergedGame, TwoFreeCellsApartGiveAOneBrickPieceAndAFullFieldEndsTheGame) {
    // No two equal numbers touch: 1 + (x + 2y) mod 5.
    Cells full;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (V{x, y} != V{4, 4} && V{x, y} != V{0, 4}) full[{x, y}] = 1 + (x + 2 * y) % 5;
    StoreGame(full, {});
    Build();
    ASSERT_EQ(game->PieceCount(), 1);
    int gameOvers = 0;
    Connection over = game->GameOver.Subscribe([&] { ++gameOvers; });
    KeyDrop({4, 4});
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(game->IsGameOver());
    KeyDrop({0, 4});
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(Stored()->IsGameOver());
}

TEST_F(MergedGame, NoKeyPressOrDragCountsWhileAPauseIsHeld) {
    StoreGame({}, {3, 4});
    Build();
    {
        PauseHold pause(PauseReason::PausePopup);
        pause.Hold();
        for (const char* key : {"Return", "Left", "Space", "Return"}) Key(key);
        Tap(PieceCentre());
        DragTo({0, 0});
        Frames(5);
        EXPECT_FALSE(game->KeysHeld());
        EXPECT_EQ(game->PieceTurns(), 0);
        EXPECT_EQ(Field(), Cells{});
    }
    KeyDrop({0, 0});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Field(), (Cells{{V{0, 0}, 3}, {V{1, 0}, 4}}));
}

TEST_F(MergedGame, EscapePutsAHeldPieceBack) {
    StoreGame({}, {3});
    Build();
    const Vector2 home = PieceCentre();
    Key("Return");
    Key("Left");
    Frames(10);
    EXPECT_TRUE(game->KeysHeld());
    EXPECT_GT(std::abs(PieceCentre().y - home.y), 100.0f);
    Key("Escape");
    Frames(15);
    EXPECT_FALSE(game->KeysHeld());
    EXPECT_NEAR(PieceCentre().y, home.y, 0.5f);
    EXPECT_EQ(Field(), Cells{});
}

TEST_F(MergedGame, EscapeDuringADragPutsThePieceBackAndTheRestOfThatDragMovesNothing) {
    StoreGame({}, {3});
    Build();
    const Vector2 home = PieceCentre();
    const Vector2 over = CellCanvasPosition(*game, {2, 2});
    Send(InputEvent::Type::Down, home);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        Send(InputEvent::Type::Move, home + (over - home) * (static_cast<float>(step) / 4.0f));
        Frames(1);
    }
    ASSERT_TRUE(game->HoldsPiece());
    Key("Escape");
    EXPECT_FALSE(game->HoldsPiece());
    Send(InputEvent::Type::Move, over + Vector2{5, 5});
    Frames(1);
    Send(InputEvent::Type::Up, over + Vector2{5, 5});
    Frames(15);
    EXPECT_EQ(Field(), Cells{});
    EXPECT_EQ(Piece(), std::vector<int>{3});
    EXPECT_NEAR(PieceCentre().y, home.y, 0.5f);
}

}  // namespace
}  // namespace quillet::merged_test
