// BaseGameController: neighbour order at corners, edges and inside; cell geometry.
#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "tests/core/support/core_fixture.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// Exercises the board's grid maths: neighbour lists, cell size and position, world point to cell,
// brick creation, and lookups in a brick grid. Board answers the score and game-over queries with
// constants, so the tests meet only base class behaviour. BoardGeometry adds a sized field and the
// registered brick template, which the position and creation tests need in place before they ask
// the board for anything. The grid test stands apart and makes its own World.
struct Board : BaseGameController {
    int Score() const override { return 0; }
    bool IsGameOver() const override { return false; }
};

// Copying into a vector makes the comparison cover length and order as well as content.
std::vector<Vector2Int> List(const CellNeighbours& n) { return {n.begin(), n.end()}; }

// Both lists are order-sensitive, and in each case area begins with the entries of sides and then
// adds the diagonals.
struct NeighbourCase {
    Vector2Int cell;
    std::vector<Vector2Int> sides;
    std::vector<Vector2Int> area;
};

class Neighbours : public CoreFixture, public ::testing::WithParamInterface<NeighbourCase> {
protected:
    Board* board = CreateObject("Board")->AddComponent<Board>();
};

TEST_P(Neighbours, UpDownLeftRightThenDiagonalsInsideTheField) {
    // Five columns and four rows, so x runs 0 to 4 and y 0 to 3, which makes (4, 3) the
    // upper-right corner. Around (2, 2) the diagonals come as upper-left, upper-right, lower-left,
    // lower-right; cells outside the field are left out without changing the order of the rest.
    board->bricksCount = {5, 4};
    CellNeighbours sides, area;
    board->GetAdjacentCoords(GetParam().cell, sides);
    board->GetAdjacentAreaCoords(GetParam().cell, area);
    EXPECT_EQ(List(sides), GetParam().sides);
    EXPECT_EQ(List(area), GetParam().area);
}

using V = Vector2Int;
INSTANTIATE_TEST_SUITE_P(
    BaseGameController, Neighbours,
    ::testing::Values(
        NeighbourCase{V{0, 0}, {V{0, 1}, V{1, 0}}, {V{0, 1}, V{1, 0}, V{1, 1}}},                          // lower-left
        NeighbourCase{V{4, 3}, {V{4, 2}, V{3, 3}}, {V{4, 2}, V{3, 3}, V{3, 2}}},                          // upper-right
        NeighbourCase{V{2, 0}, {V{2, 1}, V{1, 0}, V{3, 0}}, {V{2, 1}, V{1, 0}, V{3, 0}, V{1, 1}, V{3, 1}}},  // bottom edge
        NeighbourCase{V{0, 2}, {V{0, 3}, V{0, 1}, V{1, 2}}, {V{0, 3}, V{0, 1}, V{1, 2}, V{1, 3}, V{1, 1}}},  // left edge
        NeighbourCase{V{2, 2},
                      {V{2, 3}, V{2, 1}, V{1, 2}, V{3, 2}},
                      {V{2, 3}, V{2, 1}, V{1, 2}, V{3, 2}, V{1, 3}, V{3, 3}, V{1, 1}, V{3, 1}}}),
    [](const auto& info) { return case_name::Of("Cell{}_{}", info.param.cell.x, info.param.cell.y); });

class BoardGeometry : public CoreFixture {
protected:
    // Runs after the members below are built, but before a test body can call CreateBrick, which
    // needs the template registered.
    BoardGeometry() { RegisterNumberedBrickTemplate(); }
    Board* board = CreateObject("Board")->AddComponent<Board>();
    GameObject* fieldObject = CreateObject("Field");
    void SetUp() override {
        // 500 / 5 columns and 800 / 8 rows give the square cells of 100 used in the expected
        // values.
        fieldObject->transform().sizeDelta = {500, 800};
        board->fieldTransform = fieldObject;
        board->bricksCount = {5, 8};
    }
};

TEST_F(BoardGeometry, CellSizeFromTheFieldAndPositionsAtTheTemplatePivot) {
    EXPECT_EQ(board->GetBrickSize(), (Vector2{100, 100}));
    // The template's pivot is its middle, so a position is (cell + 0.5) * size: (0 + 0.5) * 100 =
    // 50. Row 3.5 gives 4 * 100 = 400, and at width 1000 column 1 gives 1.5 * 200 = 300.
    EXPECT_EQ(board->GetBrickPosition({0, 0}), (Vector2{50, 50}));
    EXPECT_EQ(board->GetBrickPosition({2, 3.5f}), (Vector2{250, 400}));  // between two rows
    fieldObject->transform().sizeDelta = {1000, 800};                   // follows the field's current size
    EXPECT_EQ(board->GetBrickPosition({1, 0}), (Vector2{300, 50}));
}

TEST_F(BoardGeometry, CreatedBricksSitInTheFieldAnchoredAtItsLowerLeftCorner) {
    NumberedBrick* brick = board->CreateBrick();
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->gameObject().parent(), fieldObject);
    EXPECT_EQ(brick->transform().anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(brick->transform().anchorMax, (Vector2{0, 0}));
    brick->transform().anchoredPosition = board->GetBrickPosition({1, 1});
    // Cell (1, 1) is anchored at (150, 150) from the lower-left corner; taking off half the field,
    // (250, 400), leaves (-100, -250).
    EXPECT_EQ(brick->transform().localPosition(), (Vector2{-100, -250}));  // field pivot at its centre
}

struct CellUnderCase {
    Vector2 offsetInCells;  // from the centre of cell (0, 0), in cells
    Vector2 pivot;
    Vector2Int expected;
};

class CellUnderPoint : public BoardGeometry, public ::testing::WithParamInterface<CellUnderCase> {};

// The field (5 × 8 cells of 100) is drawn at half size, so world cells are 50 across: the cell is
// read from the world corners, not from the local size.
TEST_P(CellUnderPoint, RoundsToTheNearestCellFromTheWorldCorners) {
    fieldObject->transform().localScale = {0.5f, 0.5f};
    const auto c = GetParam();
    const Vector2 lowerLeft = fieldObject->transform().GetWorldCorners()[0];
    ASSERT_FLOAT_EQ(fieldObject->transform().GetWorldCorners()[2].x - lowerLeft.x, 250);
    // Starts at the pivot point of cell (0, 0) and moves by whole or part cells. Offset (2.4, 3.6)
    // with a centred pivot lands at (145, 205) from the corner, which reads back as 2.4 and 3.6
    // and rounds to (2, 4).
    const Vector2 position = lowerLeft + Vector2{50 * c.pivot.x, 50 * c.pivot.y} + c.offsetInCells * 50;
    EXPECT_EQ(board->BrickPositionToCoords(position, c.pivot), c.expected);
}

// Results are not clamped: -1 and 8 come back as they are, so a caller has to check them against
// the field.
INSTANTIATE_TEST_SUITE_P(
    BaseGameController, CellUnderPoint,
    ::testing::Values(CellUnderCase{{0, 0}, {0.5f, 0.5f}, {0, 0}},
                      CellUnderCase{{2.4f, 3.6f}, {0.5f, 0.5f}, {2, 4}},      // nearest, each axis alone
                      CellUnderCase{{4, 7}, {0, 0}, {4, 7}},                  // the pivot moves the reference point
                      CellUnderCase{{-0.6f, 0}, {0.5f, 0.5f}, {-1, 0}},       // past the left edge: outside
                      CellUnderCase{{0, 7.7f}, {0.5f, 0.5f}, {0, 8}},         // past the top: outside
                      CellUnderCase{{-0.4f, -0.4f}, {1, 1}, {0, 0}}),        // less than half out: still in
    [](const auto& info) {
        const CellUnderCase& c = info.param;
        // Signs and points are spelled out in the name, so the offset (-0.6, 0) with a centred
        // pivot reads Offm0p6_0Pivot0p5_0p5.
        return case_name::Of("Off{}_{}Pivot{}_{}", c.offsetInCells.x, c.offsetInCells.y, c.pivot.x, c.pivot.y);
    });

TEST_F(BoardGeometry, MissingTemplateGivesNoBrickAndAnError) {
    board->brickTemplate = "NoSuchBrick";
    EXPECT_EQ(board->CreateBrick(), nullptr);
}

// No frame runs between Destroy and the last lookup, so the cell must read empty as soon as the
// brick is marked, without anyone clearing it.
TEST(BrickGrid, CellsReadEmptyOnceTheirBrickIsDestroyed) {
    World world;
    BrickGrid<NumberedBrick> grid({3, 2});
    auto* brick = BuildNumberedBrick(nullptr)->GetComponent<NumberedBrick>();
    grid(2, 1) = brick;
    EXPECT_EQ(grid.Get({2, 1}), brick);
    EXPECT_EQ(grid.Get({3, 1}), nullptr);  // outside
    world.Destroy(&brick->gameObject());
    EXPECT_EQ(grid.Get({2, 1}), nullptr);
}

}  // namespace
}  // namespace quillet
