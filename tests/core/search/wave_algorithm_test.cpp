/*
 * Runs the area and path searches over small fields drawn as text and compares whole cell lists,
 * so the order of the cells is checked as well as their number. TextField turns the drawing into
 * numbers and supplies the two callbacks a search needs: one lists a cell's neighbours, the other
 * says whether a cell is accepted. The table tests go through its Area and Path. The last two
 * tests call the searches directly, to check a reused output list and a search started from within
 * another one.
 */
#include "core/search/wave_algorithm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

using Cells = std::vector<Vector2Int>;

// A field drawn as text, top row first: '.' is an empty cell, a digit a brick with that number.
struct TextField {
    // Needs at least one row, and rows of equal length, since the width is taken from the first
    // one.
    explicit TextField(std::vector<std::string> rowsTopFirst) {
        size = {static_cast<int>(rowsTopFirst[0].size()), static_cast<int>(rowsTopFirst.size())};
        numbers.assign(static_cast<std::size_t>(size.x * size.y), 0);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // Text runs from the top down while y grows upwards, so the last string is y = 0.
                const char c = rowsTopFirst[static_cast<std::size_t>(size.y - 1 - y)][static_cast<std::size_t>(x)];
                // Cells are stored column by column. In the field ".2." over "252" the size is (3,
                // 2), so the upper 2 at (1, 1) lands at index 1 × 2 + 1 = 3.
                numbers[static_cast<std::size_t>(x * size.y + y)] = c == '.' ? 0 : c - '0';
            }
    }
    // Has no bounds check of its own, so it relies on callers passing cells inside the field.
    int At(Vector2Int c) const { return numbers[static_cast<std::size_t>(c.x * size.y + c.y)]; }
    bool Inside(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }

    // The side neighbours in the order the games use: up, down, left, right.
    void Adjacent(Vector2Int c, CellNeighbours& out) const {
        // The expected lists below depend on this order; changing it changes which cells come
        // first and which of several equally short paths is found.
        for (Vector2Int d : {Vector2Int(0, 1), Vector2Int(0, -1), Vector2Int(-1, 0), Vector2Int(1, 0)})
            if (Inside(c + d)) out.Add(c + d);
    }
    // Sides first, then the diagonals: up-left, up-right, down-left, down-right.
    void AdjacentArea(Vector2Int c, CellNeighbours& out) const {
        // Adjacent appends to the list without clearing it, so the diagonals can follow the sides
        // in the same list.
        Adjacent(c, out);
        for (Vector2Int d : {Vector2Int(-1, 1), Vector2Int(1, 1), Vector2Int(-1, -1), Vector2Int(1, -1)})
            if (Inside(c + d)) out.Add(c + d);
    }

    Cells Area(Vector2Int start, int number, bool diagonals = false) const {
        auto accepts = [&](Vector2Int c) { return At(c) == number; };
        // The two neighbour lambdas have different types, so a conditional expression could not
        // pick between them; each gets its own call.
        if (diagonals)
            return WaveAlgorithm::GetArea(
                size, start, [&](Vector2Int c, CellNeighbours& out) { AdjacentArea(c, out); }, accepts);
        return WaveAlgorithm::GetArea(
            size, start, [&](Vector2Int c, CellNeighbours& out) { Adjacent(c, out); }, accepts);
    }
    // Paths run over empty cells.
    Cells Path(Vector2Int start, Vector2Int end) const {
        // Gives the cells from start to end, both included, or an empty list when there is no way
        // through.
        return WaveAlgorithm::GetPath(
            size, start, end, [&](Vector2Int c, CellNeighbours& out) { Adjacent(c, out); },
            [&](Vector2Int c) { return At(c) == 0; });
    }

    Vector2Int size;
    std::vector<int> numbers;
};

TEST(WaveAlgorithmArea, FindsCellsInNeighbourOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        Vector2Int start;
        int number;
        bool diagonals;
        Cells expected;
    };
    // In the first case (0, 0) adds its upper and right neighbours, then (0, 1) adds (1, 1) before
    // (1, 0) adds (2, 0). In the third the start holds 5 while 2 is sought: the start is listed
    // without being tested, and only its neighbours must match.
    const Case cases[] = {
        {"whole block, breadth first in up-down-left-right order",
         {"111",
          "111"},
         {0, 0}, 1, false, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {"neighbours all fail: start alone",
         {"232",
          "313"},
         {1, 0}, 1, false, {{1, 0}}},
        {"start content fails the predicate but still comes first",
         {".2.",
          "252"},
         {1, 0}, 2, false, {{1, 0}, {1, 1}, {0, 0}, {2, 0}}},
        {"diagonal touch only counts with the area rule",
         {"1.",
          ".1"},
         {1, 0}, 1, false, {{1, 0}}},
        {"area rule adds diagonals after the sides",
         {"1.",
          "11"},
         {1, 0}, 1, true, {{1, 0}, {0, 0}, {0, 1}}},
        {"winding group through a gap",
         {"11.",
          ".1.",
          ".11"},
         {2, 0}, 1, false, {{2, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextField(c.field).Area(c.start, c.number, c.diagonals), c.expected);
    }
}

TEST(WaveAlgorithmPath, FindsShortestPathOrNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        Vector2Int start, end;
        Cells expected;
    };
    // The start is not tested but the end is, so a taken start still gives a path and a taken end
    // gives none. When both are the same cell, even a taken one, the path is that single cell.
    // Around the wall the only gap is at the top, which makes seven cells.
    const Case cases[] = {
        {"to itself", {"...", "...", "..."}, {1, 1}, {1, 1}, {{1, 1}}},
        {"to itself on a taken cell", {"1"}, {0, 0}, {0, 0}, {{0, 0}}},
        {"equal lengths: the neighbour order (up first) decides",
         {"...",
          "...",
          "..."},
         {0, 0}, {2, 2}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"the start itself need not be free",
         {"...",
          "5.."},
         {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"around a wall",
         {"...",
          ".1.",
          ".1."},
         {0, 0}, {2, 0}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"walled off", {".1.", ".1.", ".1."}, {0, 0}, {2, 0}, {}},
        {"end taken", {"..", ".3"}, {0, 0}, {1, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextField(c.field).Path(c.start, c.end), c.expected);
    }
}

TEST(WaveAlgorithm, ReusedOutputIsClearedAndNeighboursOutsideTheFieldAreIgnored) {
    // A careless neighbour rule that also lists cells off the field: the search must not visit them.
    const Vector2Int size{2, 2};
    auto sloppy = [](Vector2Int c, CellNeighbours& out) {
        for (Vector2Int d : {Vector2Int(0, 1), Vector2Int(0, -1), Vector2Int(-1, 0), Vector2Int(1, 0)}) out.Add(c + d);
    };
    // Accepts every cell, so nothing but the size passed to the search can keep the outside cells
    // from the sloppy rule out of the result.
    auto all = [](Vector2Int) { return true; };
    // A leftover cell that would still be in the result if the search appended to the list without
    // clearing it.
    Cells cells = {{9, 9}};
    WaveAlgorithm::GetArea(size, {0, 0}, sloppy, all, cells);
    EXPECT_EQ(cells, (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // The end lies outside the 2 × 2 field. The list still holds the four cells of the previous
    // search and must come back empty.
    WaveAlgorithm::GetPath(size, {0, 0}, {5, 0}, sloppy, all, cells);
    EXPECT_TRUE(cells.empty());
}

TEST(WaveAlgorithm, SearchInsideAnotherSearchsPredicateKeepsBothCorrect) {
    const TextField field({"22.",
                           "21."});
    // Accept a cell only if it belongs to a group of at least two equal bricks: a search per test.
    auto inPair = [&](Vector2Int c) { return field.At(c) != 0 && field.Area(c, field.At(c)).size() >= 2; };
    const Cells area = WaveAlgorithm::GetArea(
        field.size, {0, 0}, [&](Vector2Int c, CellNeighbours& out) { field.Adjacent(c, out); }, inPair);
    // The 1 at (1, 0) is alone in its group and is left out, so (1, 1) is reached through (0, 1).
    EXPECT_EQ(area, (Cells{{0, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
}  // namespace quillet
