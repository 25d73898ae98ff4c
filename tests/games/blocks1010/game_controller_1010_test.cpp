// The block-placing game through its drops: a stored field and figures, a drop by anchor (as the
// keyboard does) or by a real drag, and the field and score read back; restores of every stored
// array; colour 0; the shapes' offsets.
#include "core/bricks/numbered_brick.h"
#include "core/motion/piece_drag.h"
#include "core/state/game_ids.h"
#include "core/themes/theme_controller.h"
#include "games/blocks1010/block_brick.h"
#include "games/blocks1010/block_marks.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/games/support/puzzle_fixture.h"
#include "tests/case_name.h"

#include <array>
#include <set>

namespace quillet::puzzle_test {
namespace {

using V = Vector2Int;

// What the three slots hold, as parallel arrays with one entry per slot. The defaults are three
// unturned single bricks of colour 0. A used slot is stored as figure -1 with colour 0.
struct Slots {
    std::vector<int> figures{0, 0, 0};
    std::vector<float> rotations{0, 0, 0};
    std::vector<int> colors{1, 1, 1};  // colour + 1 as stored
};

// Sets up a game by storing a state first and building the scene afterwards, because the
// controller restores what it finds stored. Tests then drop figures through TryPlace, a drag or
// keys, and read back the field, the score and the slots.
class BlocksFixture : public PuzzleFixture {
protected:
    // `cells` hold colours (0…5); stored as colour + 1.
    GameController1010* Build(const Cells& cells, const Slots& slots = {}, int score = 0) {
        Cells stored;
        // In a stored field 0 means an empty cell, so colours are shifted by one; without the
        // shift colour 0 would vanish.
        for (const auto& [cell, color] : cells) stored[cell] = color + 1;
        GameState1010 state;
        state.SetField(Layout(stored, {10, 10}));
        state.SetFigures(slots.figures);
        state.SetFigureRotations(slots.rotations);
        state.SetFigureIndexes(slots.colors);
        state.SetScore(score);
        Store(GameIds::Blocks1010, state);
        return BuildFresh();
    }
    GameController1010* BuildFresh() {
        BuildBlocksGame(canvas);
        game = World::Current().FindObjectOfType<GameController1010>();
        // Subscribed before the frames run, so that a stored game with no possible move is counted
        // when it ends during them.
        overs = game->GameOver.Subscribe([this] { ++gameOvers; });
        Frames(2);
        return game;
    }
    int Score() const { return game->State()->Score(); }
    // Counts cells through the game's own answer, while BricksOnField counts brick objects. A
    // difference between the two shows a brick that was left over or two bricks sharing a cell.
    int Taken() const {
        int n = 0;
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) n += game->IsOccupied({x, y}) ? 1 : 0;
        return n;
    }
    // Live bricks drawn on the field (a brick in no cell would be a ghost).
    int BricksOnField() const {
        std::vector<NumberedBrick*> bricks;
        game->fieldTransform->GetComponentsInChildren(bricks);
        int live = 0;
        // A destroyed brick can still hang under the field until it is removed, so marked ones are
        // left out.
        for (auto* b : bricks) live += b->gameObject().IsMarkedDestroyed() ? 0 : 1;
        return live;
    }
    FigureController& Slot(int i) { return *game->figureControllers[static_cast<std::size_t>(i)]; }
    float CellWidth() const {
        const auto corners = game->fieldTransform->transform().GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right; the field is ten cells wide.
        return (corners[2].x - corners[0].x) / 10;
    }
    Vector2 CellCentre(V cell) const {
        const auto corners = game->fieldTransform->transform().GetWorldCorners();
        // Cells are square, so the width serves for both axes. The centre of cell (4, 4) lies 4.5
        // widths right of and above the lower left corner.
        return corners[0] + Vector2{CellWidth() * (static_cast<float>(cell.x) + 0.5f), CellWidth() * (static_cast<float>(cell.y) + 0.5f)};
    }
    // Presses the slot, lifts it and moves the finger over frames, as a player does, until the
    // figure's first brick is at `target` (canvas), and lets go there.
    void DragFirstBrickTo(FigureController& slot, Vector2 target) {
        // The finger's next position adds the gap still left between the first brick and the
        // target. Since the gap is read from the brick itself, any offset between finger and
        // lifted figure is evened out.
        Drag(slot.transform().position(),
             [&](Vector2 finger) { return finger + (target - slot.bricks.front()->transform().position()); });
    }

    GameController1010* game = nullptr;
    int gameOvers = 0;
    Connection overs;
};

// Fills row y with colour 2 apart from the listed x, so a figure that covers exactly those cells
// completes it.
Cells RowExcept(int y, std::initializer_list<int> free) {
    Cells cells;
    for (int x = 0; x < 10; ++x)
        if (std::find(free.begin(), free.end(), x) == free.end()) cells[{x, y}] = 2;
    return cells;
}

TEST_F(BlocksFixture, TheLineOfFourCompletesARowOfFourFreeCells) {
    Slots slots;
    slots.figures = {3, 0, 0};
    Build(RowExcept(0, {3, 4, 5, 6}), slots);
    ASSERT_TRUE(game->TryPlace(0, {3, 0}));
    // Four points for the four bricks placed and ten for the cells of the cleared row.
    EXPECT_EQ(Score(), 4 + 10);
    Frames(30);
    EXPECT_EQ(Taken(), 0);
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(game->FigureAt(0), -1);
}

// Row 0 lacks only (0, 0) and so does column 0, so one single brick completes both.
TEST_F(BlocksFixture, ARowAndAColumnAtOnceClearTheirUnionCountingTheCrossingOnce) {
    Cells cells = RowExcept(0, {0});
    for (int y = 1; y < 10; ++y) cells[{0, y}] = 4;
    Slots slots;
    slots.figures = {0, 0, 0};
    Build(cells, slots);
    ASSERT_TRUE(game->TryPlace(0, {0, 0}));
    // One point for the brick, then 10 + 10 - 1 = 19 cleared cells, since (0, 0) lies in both
    // lines.
    EXPECT_EQ(Score(), 1 + 19);
    EXPECT_EQ(Taken(), 0);
}

struct RefusedCase {
    const char* name;
    int figure;
    float rotation;
    V anchor;
};

class RefusedDrops : public BlocksFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDrops, LeaveTheFieldTheScoreAndTheSlotAsTheyWere) {
    Slots slots;
    slots.figures = {GetParam().figure, 0, 0};
    slots.rotations = {GetParam().rotation, 0, 0};
    // The starting score of 7 and the one brick make a reset visible as well as a gain; from an
    // empty field with score 0 a reset would go unnoticed.
    Build({{V{5, 5}, 1}}, slots, 7);
    EXPECT_FALSE(game->TryPlace(0, GetParam().anchor));
    EXPECT_EQ(Score(), 7);
    EXPECT_EQ(Taken(), 1);
    EXPECT_FALSE(Slot(0).IsEmpty());
}

// The line of four from x 7 would reach x 10, and turned upright from y 7 it would reach y 10,
// both one past the last cell. The square at (4, 4) covers the taken (5, 5).
INSTANTIATE_TEST_SUITE_P(Blocks1010, RefusedDrops,
                         ::testing::Values(RefusedCase{"OverTheRightEdge", 3, 0, V{7, 0}},
                                           RefusedCase{"OverTheTopEdgeTurned", 3, 90, V{0, 7}},
                                           RefusedCase{"OntoABrick", 5, 0, V{4, 4}},
                                           RefusedCase{"LeftOfTheField", 0, 0, V{-1, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DropOffset {
    float dx, dy;  // of the first brick from its cell's centre, in cells
};

class DragDrops : public BlocksFixture, public ::testing::WithParamInterface<DropOffset> {};

// The S shape turned a quarter sits on a slant; wherever within its cells it is let go, every brick
// lands in a cell of its own.
TEST_P(DragDrops, NoDropPositionPutsTwoBricksInOneCell) {
    Slots slots;
    slots.figures = {8, 8, 8};
    slots.rotations = {90, 90, 90};
    Build({}, slots);
    // The three places are far enough apart that the figures neither overlap nor complete a line,
    // so every drop must add exactly four cells.
    const std::array<V, 3> cells{V{1, 1}, V{5, 1}, V{2, 6}};  // where each slot's first brick goes
    for (int i = 0; i < 3; ++i) {
        const Vector2 centre = CellCentre(cells[static_cast<std::size_t>(i)]);
        DragFirstBrickTo(Slot(i), centre + Vector2{GetParam().dx, GetParam().dy} * CellWidth());
        Frames(20);
        // If each brick were rounded to a cell by itself, two could meet in one cell, and this
        // count would fall short while four bricks were still drawn.
        EXPECT_EQ(Taken(), 4 * (i + 1));
        EXPECT_EQ(BricksOnField(), Taken());
    }
}

// Offsets stay just under half a cell, the point where the nearest cell would change, and are
// tried towards opposite corners.
INSTANTIATE_TEST_SUITE_P(Blocks1010, DragDrops,
                         ::testing::Values(DropOffset{0, 0}, DropOffset{-0.49f, 0.49f}, DropOffset{0.49f, -0.49f},
                                           DropOffset{0.3f, 0.45f}, DropOffset{-0.45f, -0.2f}),
                         [](const auto& info) { return case_name::Of("Dx{}Dy{}", info.param.dx, info.param.dy); });

TEST_F(BlocksFixture, ARefusedDragFliesHomeAndKeepsItsFigure) {
    Slots slots;
    slots.figures = {5, 0, 0};
    Build({}, slots);
    // Taken before the drag, because the comparison at the end is exact: the flight home must
    // finish on this very position.
    const Vector2 home = Slot(0).transform().anchoredPosition;
    // Let go far below the field.
    DragFirstBrickTo(Slot(0), {0, -900});
    Frames(20);
    EXPECT_FALSE(Slot(0).IsEmpty());
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(Slot(0).transform().anchoredPosition, home);
}

TEST_F(BlocksFixture, EscapeDuringADragSendsTheFigureHomeAndTheRestOfThatDragDropsNothing) {
    Slots slots;
    slots.figures = {5, 0, 0};
    Build({}, slots);
    const Vector2 home = Slot(0).transform().anchoredPosition;
    const Vector2 over = CellCentre({4, 4});
    Vector2 finger = Slot(0).transform().position();
    // The drag is sent event by event here, since the key has to come while the finger is still
    // down.
    Send(InputEvent::Type::Down, finger);
    Frames(1);
    finger = over;
    Send(InputEvent::Type::Move, finger);
    Frames(3);
    // Without a held piece Escape would have nothing to cancel and the rest of the test would
    // prove nothing.
    ASSERT_TRUE(game->HoldsPiece());
    Key("Escape");
    EXPECT_FALSE(game->HoldsPiece());
    // The finger is still over free cells where the square would fit, so a drag that survived
    // Escape would drop it there.
    Send(InputEvent::Type::Move, finger + Vector2{5, 5});
    Frames(1);
    Send(InputEvent::Type::Up, finger + Vector2{5, 5});
    Frames(20);
    EXPECT_EQ(Taken(), 0);
    EXPECT_FALSE(Slot(0).IsEmpty());
    EXPECT_EQ(Slot(0).transform().anchoredPosition, home);
}

TEST_F(BlocksFixture, SlotsRefillOnlyOnceAllAreUsed) {
    Build({});
    ASSERT_TRUE(game->TryPlace(0, {0, 0}));
    ASSERT_TRUE(game->TryPlace(1, {5, 5}));
    EXPECT_EQ(game->FigureAt(0), -1);
    EXPECT_EQ(game->FigureAt(1), -1);
    // The third drop empties the last slot, and the new figures are there when TryPlace returns;
    // no frame runs in between.
    ASSERT_TRUE(game->TryPlace(2, {8, 8}));
    for (int i = 0; i < 3; ++i) EXPECT_GE(game->FigureAt(i), 0);
}

TEST_F(BlocksFixture, TheGameEndsWhenNoRemainingFigureFitsEvenWithASlotUsed) {
    // Two free cells in every row and column, no two of them side by side: only a 1 × 1 fits.
    Cells cells;
    // Row 0 is free at x 0 and 5, row 1 at 3 and 8, row 2 at 1 and 6. Filling (0, 0) still leaves
    // (5, 0) and (0, 5) free, so no line clears and no room opens for the squares.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if ((x + 2 * y) % 5 != 0) cells[{x, y}] = (x + y) % 6;
    Slots slots;
    slots.figures = {0, 5, 5};
    Build(cells, slots);
    // The single brick still fits at the start, so the end below can only come from using it up.
    ASSERT_FALSE(game->IsGameOver());
    ASSERT_TRUE(game->TryPlace(0, {0, 0}));
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
    EXPECT_FALSE(game->TryPlace(1, {1, 1}));
}

TEST_F(BlocksFixture, AStoredGameWithNothingThatFitsEndsAtOnce) {
    Cells cells;
    // A chequerboard: free cells touch only at their corners, so neither the figure of two bricks
    // nor the square fits. The third slot is already used and must not count as a figure that
    // could be placed.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if ((x + y) % 2 == 0) cells[{x, y}] = 3;
    Slots slots;
    slots.figures = {1, 5, -1};
    slots.colors = {2, 3, 0};
    Build(cells, slots);
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(BlocksFixture, ColourZeroSurvivesSavingAndRestoring) {
    Slots slots;
    slots.figures = {4, 0, 1};
    slots.rotations = {270, 0, 180};
    // A slot's colour is stored one higher, as in the field, so that 0 can mean no figure.
    slots.colors = {1, 6, 1};  // colours 0, 5, 0
    Build({{V{2, 2}, 0}, {V{7, 3}, 5}}, slots, 12);
    const NumberedBrick* zero = game->field.Get({2, 2});
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->ColorIndex(), 0);
    EXPECT_EQ(zero->Number(), 1);            // never the 0 badge
    EXPECT_FALSE(zero->label.Get());         // blocks show no number
    EXPECT_EQ(Slot(0).bricks.front()->ColorIndex(), 0);
    EXPECT_EQ(Slot(0).Rotation(), 270);

    ASSERT_TRUE(game->TryPlace(1, {0, 0}));  // a save with colour 0 on the field and in a slot
    const auto saved = UserProgress::Current().GetGameState<GameState1010>(GameIds::Blocks1010);
    const std::vector<int> field = saved->GetField();
    // The field is stored column by column, x * 10 + y, so cell (2, 2) is entry 22. Its colour 0
    // is saved as 1.
    EXPECT_EQ(field[2 * 10 + 2], 1);
    // The used slot is saved with colour 0 and figure -1. The other two keep their figures, as
    // slots do not refill one at a time.
    EXPECT_EQ(saved->GetFigureIndexes(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(saved->GetFigures(), (std::vector<int>{4, -1, 1}));
}

// Every block, on the field and in a slot, shows the mark of its own colour, and keeps it when the
// theme changes.
TEST_F(BlocksFixture, EveryBlockShowsTheMarkOfItsColour) {
    Slots slots;
    slots.colors = {4, 1, 6};  // colours 3, 0, 5
    Build({{V{0, 0}, 0}, {V{1, 0}, 2}, {V{2, 0}, 4}}, slots);
    // A missing brick, or one that is not a BlockBrick, gives false here, because dynamic_cast of
    // a null pointer is null too.
    const auto marked = [](const NumberedBrick* brick) {
        const auto* block = dynamic_cast<const BlockBrick*>(brick);
        const Image* mark = block ? block->mark.Get() : nullptr;
        return mark && mark->sprite == BlockMarkSprite(brick->ColorIndex()) && mark->color.a > 0;
    };
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(marked(game->field.Get({x, 0}))) << x;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(marked(Slot(i).bricks.front().Get())) << i;
    const auto themes = ThemeController::Instance().GetThemes();
    ThemeController::Instance().SetCurrentTheme(themes.back());
    EXPECT_TRUE(marked(game->field.Get({2, 0})));
    // The check before it asks only for a visible mark; this one asks for the exact alpha after
    // the theme was set. A missing brick counts as 0.
    EXPECT_EQ(game->field.Get({2, 0}) ? dynamic_cast<const BlockBrick*>(game->field.Get({2, 0}))->mark->color.a : 0,
              BlockBrick::MarkAlpha);
}

struct BadStore {
    const char* name;
    // Changes one part of a state that is otherwise valid, so each case shows that this part alone
    // is enough to reject the save.
    std::function<void(GameState1010&)> spoil;
};

class BlocksBadRestore : public BlocksFixture, public ::testing::WithParamInterface<BadStore> {};

TEST_P(BlocksBadRestore, StartsANewGameWithALogLine) {
    GameState1010 state;
    std::vector<int> field(100, 0);
    field[5] = 3;
    state.SetField(field);
    state.SetFigures({1, 2, 3});
    state.SetFigureRotations({0, 90, 180});
    state.SetFigureIndexes({1, 2, 3});
    state.SetScore(40);
    GetParam().spoil(state);
    Store(GameIds::Blocks1010, state);
    BuildFresh();
    // The whole save is dropped, not only the bad array: the score is 0 instead of 40, and the
    // nine bricks replace the one stored.
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Taken(), 9);  // the starting bricks of a new game
    EXPECT_TRUE(Log::Contains("a new game starts", spdlog::level::warn));
}

// Shapes run from 0 to 10, with -1 for a used slot, so 11 and -2 lie just outside. Stored colours
// run from 1 to 6, and 0 is allowed only where the slot has no figure. Turns must be multiples of
// 90 degrees.
INSTANTIATE_TEST_SUITE_P(
    Blocks1010, BlocksBadRestore,
    ::testing::Values(BadStore{"RotationsTooShort", [](GameState1010& s) { s.SetFigureRotations({0, 90}); }},
                      BadStore{"IndexesTooLong", [](GameState1010& s) { s.SetFigureIndexes({1, 2, 3, 4}); }},
                      BadStore{"ShapeOutOfTable", [](GameState1010& s) { s.SetFigures({1, 11, 3}); }},
                      BadStore{"ShapeBelowUsed", [](GameState1010& s) { s.SetFigures({-2, 1, 3}); }},
                      BadStore{"HalfTurn", [](GameState1010& s) { s.SetFigureRotations({0, 45, 180}); }},
                      BadStore{"ColourPastTheLast", [](GameState1010& s) { s.SetFigureIndexes({1, 7, 3}); }},
                      BadStore{"NoColourForAFigure", [](GameState1010& s) { s.SetFigureIndexes({0, 2, 3}); }},
                      BadStore{"FieldColourPastTheLast",
                               [](GameState1010& s) {
                                   std::vector<int> f(100, 0);
                                   f[0] = 7;
                                   s.SetField(f);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlocksFixture, KeyboardPicksASlotMovesItsFigureAndDropsOrPutsItBack) {
    Slots slots;
    slots.figures = {5, 3, 0};  // the square, the line of four, the single brick
    Build({{V{0, 0}, 1}}, slots);
    Key("2");  // the line starts where it first fits: x-major from (0, 1)
    Key("Right");
    Key("Up");
    Key("Escape");
    // The line had been moved to (1, 2) when Escape came, and it must leave no brick behind.
    EXPECT_EQ(Taken(), 1);
    Key("Tab");  // the first slot with a figure after none: the square at (0, 1)
    Key("Right");
    Key("Return");
    // The square moved from (0, 1) to (1, 1) and covers x 1 to 2 and y 1 to 2; the two checks look
    // at its opposite corners.
    EXPECT_TRUE(game->IsOccupied({1, 1}));
    EXPECT_TRUE(game->IsOccupied({2, 2}));
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(Score(), 4);
    Key("2");
    // At x 0 the brick at (0, 0) blocks y 0, and the square blocks rows 1 and 2, so y 3 is the
    // first that fits.
    Key("Return");  // the line at its first fit now, (0, 3)
    EXPECT_TRUE(Slot(1).IsEmpty());
    EXPECT_EQ(Taken(), 1 + 4 + 4);
}

TEST(Figures1010, EveryShapeAndTurnCoversDistinctCellsFromItsLowerLeftCorner) {
    // Bricks per shape, by shape number; a turn must not change the count.
    const std::array<int, Figures1010::Count> sizes{1, 2, 3, 4, 3, 4, 4, 4, 4, 4, 4};
    for (int shape = 0; shape < Figures1010::Count; ++shape)
        for (int turns = 0; turns < 4; ++turns) {
            const auto offsets = Figures1010::Offsets(shape, turns);
            ASSERT_EQ(static_cast<int>(offsets.size()), sizes[static_cast<std::size_t>(shape)]) << shape;
            std::set<V> cells(offsets.begin(), offsets.end());
            // A set drops duplicates, so equal sizes mean that no two bricks share a cell.
            EXPECT_EQ(cells.size(), offsets.size());
            int minX = 9, minY = 9;
            for (const V c : offsets) {
                minX = std::min(minX, c.x);
                minY = std::min(minY, c.y);
            }
            // The smallest x and y must both be 0 after every turn, because an anchor names the
            // lower left corner of the figure's bounds.
            EXPECT_EQ(minX, 0);
            EXPECT_EQ(minY, 0);
        }
    // The L (1 0 0 / 1 1 1) turned a quarter counter-clockwise: its long side upright on the right.
    const auto l = Figures1010::Offsets(6, 1);
    // Unturned, the cells are (0, 0), (1, 0), (2, 0) and (0, 1). A quarter turn maps (x, y) to
    // (-y, x), which puts one cell at x -1, so all move right by one.
    EXPECT_EQ(std::set<V>(l.begin(), l.end()), (std::set<V>{V{1, 0}, V{1, 1}, V{1, 2}, V{0, 0}}));
    // Angles wrap to 0 to 3 quarter turns: -90 is the same as 270, and 450 is one full turn and
    // 90.
    EXPECT_EQ(Figures1010::QuarterTurns(-90), 3);
    EXPECT_EQ(Figures1010::QuarterTurns(450), 1);
    EXPECT_FALSE(Figures1010::IsRotation(45));
}

}  // namespace
}  // namespace quillet::puzzle_test
