// The rings rules that need no screen: lines of the square field, the colours a line shares, the
// colours in play at a score, and the check of a stored game.
#include "games/rings/restored_rings.h"
#include "games/rings/rings_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace quillet {
namespace {

using RingsRules::Slots;
// Colours count from 0, so a 0 in the slot tables below is a real colour and only E marks a free
// slot.
constexpr int E = RingsRules::EmptySlot;

TEST(RingsRules, LinesAreColumnsRowsThenBothDiagonals) {
    // The smallest odd field with a true middle: 3 columns, 3 rows and 2 diagonals give the 8
    // lines, numbered 0 to 7 in the order of the table.
    const int n = 3;
    ASSERT_EQ(RingsRules::LineCount(n), 8);
    const std::vector<std::vector<Vector2Int>> expected = {
        {{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {1, 2}}, {{2, 0}, {2, 1}, {2, 2}},
        {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}}, {{0, 2}, {1, 1}, {2, 0}},
    };
    for (int line = 0; line < RingsRules::LineCount(n); ++line)
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(RingsRules::LineCell(n, line, i), expected[static_cast<std::size_t>(line)][static_cast<std::size_t>(i)])
                << "line " << line << " cell " << i;
}

TEST(RingsRules, ALineSharesTheColoursEveryCellHoldsInAnySlot) {
    struct Case {
        const char* name;
        std::vector<Slots> cells;
        std::vector<int> shared;
    };
    // In TwoColoursAtOnce the second cell holds 1 before 0, yet the result must still read 0, 1,
    // because the lists are compared in order.
    const Case cases[] = {
        {"RedInDifferentSlots", {{0, E, E}, {E, 0, E}, {E, E, 0}}, {0}},
        {"TwoColoursAtOnce", {{0, 1, E}, {1, 0, E}, {0, E, 1}}, {0, 1}},
        {"OneCellLacksIt", {{0, E, E}, {0, E, E}, {E, 1, E}}, {}},
        {"TwiceInTheFirstCellCountsOnce", {{2, 2, E}, {E, E, 2}, {2, E, E}}, {2}},
        {"EmptyLine", {RingsRules::EmptySlots, RingsRules::EmptySlots, RingsRules::EmptySlots}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spelled-out return type matters: without it the lambda would return a copy of the
        // slots instead of a reference into the case's cells.
        const auto shared = RingsRules::FindSharedColors(3, [&](int i) -> const Slots& { return c.cells[static_cast<std::size_t>(i)]; });
        EXPECT_EQ(std::vector<int>(shared.View().begin(), shared.View().end()), c.shared);
    }
}

TEST(RingsRules, EachThresholdReachedAddsAColourUpToTheMost) {
    const std::vector<int> thresholds{30, 80, 150, 250, 400};
    // Scores sit on both sides of a threshold: 79 has reached only 30, so 3 + 1 = 4 colours, while
    // 80 has reached two thresholds and gives 5. All five thresholds give 3 + 5 = 8, the most
    // allowed here.
    const std::map<int, int> colorsAt{{0, 3}, {29, 3}, {30, 4}, {79, 4}, {80, 5}, {150, 6}, {399, 7}, {400, 8}, {100000, 8}};
    for (const auto& [score, colors] : colorsAt) EXPECT_EQ(RingsRules::ColorsInPlay(score, 3, 8, thresholds), colors) << score;
    // A score of 400 reaches all five thresholds and would give 8, so the limit of 6 must cut it.
    EXPECT_EQ(RingsRules::ColorsInPlay(400, 3, 6, thresholds), 6);
}

TEST(RingsRules, APieceFitsWhereNoneOfItsSlotsIsTaken) {
    EXPECT_TRUE(RingsRules::CanMerge({0, E, E}, {E, 1, 2}));
    EXPECT_FALSE(RingsRules::CanMerge({E, 3, E}, {E, 1, E}));
    // Slot 0 could take the 2, but the clash in the middle slot refuses the merge as a whole.
    EXPECT_FALSE(RingsRules::CanMerge({E, 3, E}, {2, 1, E}));
    EXPECT_EQ(RingsRules::OneColor({4, 4, 4}), 4);
    EXPECT_EQ(RingsRules::OneColor({4, 4, E}), E);
}

RingState Cell(std::vector<int> slots) { return RingState{std::move(slots)}; }

std::shared_ptr<GameStateRings> Stored(std::vector<RingState> rings, std::vector<int> piece, int colors) {
    auto state = std::make_shared<GameStateRings>();
    state->SetRings(std::move(rings));
    state->SetNextRings(std::move(piece));
    state->SetColors(colors);
    return state;
}

std::vector<RingState> EmptyCells(int count) { return std::vector<RingState>(static_cast<std::size_t>(count), Cell({E, E, E})); }

TEST(RestoredRings, AcceptsOnlySlotsAndColoursTheGameCanShow) {
    struct Case {
        const char* name;
        std::shared_ptr<GameStateRings> state;
        bool restores;
    };
    // Index 4 is the middle of the nine cells. The others stay empty, so the outcome of a case
    // hangs on this one cell.
    auto withCell = [](RingState cell) {
        auto cells = EmptyCells(9);
        cells[4] = std::move(cell);
        return cells;
    };
    // Each refused case departs from a playable state in one respect, so it tests one rule. With a
    // limit of 8 colours, index 8 is already refused; with 6 weights, 6 colours in play pass and 7
    // do not.
    Case cases[] = {
        {"Playable", Stored(withCell(Cell({0, 1, E})), {E, 2, E}, 3), true},
        {"WrongCellCount", Stored(EmptyCells(8), {E, 2, E}, 3), false},
        {"TwoSlots", Stored(withCell(Cell({0, 1})), {E, 2, E}, 3), false},
        {"FourSlots", Stored(withCell(Cell({0, 1, E, E})), {E, 2, E}, 3), false},
        {"ColourPastTheMost", Stored(withCell(Cell({8, E, E})), {E, 2, E}, 3), false},
        {"BelowEmpty", Stored(withCell(Cell({-2, E, E})), {E, 2, E}, 3), false},
        {"PieceColourPastTheMost", Stored(EmptyCells(9), {E, 9, E}, 3), false},
        {"PieceOfTwoSlots", Stored(EmptyCells(9), {E, 1}, 3), false},
        {"NoColoursInPlay", Stored(EmptyCells(9), {E, 2, E}, 0), false},
        {"MoreColoursThanWeights", Stored(EmptyCells(9), {E, 2, E}, 7), false},
        {"AllColoursWithWeights", Stored(EmptyCells(9), {E, 2, E}, 6), true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RestoredRings restored = CheckRestoredRings(*c.state, {3, 3}, 8, 6);
        // Any outcome but Restore counts as a refusal here, so the table does not tell the
        // refusals apart.
        EXPECT_EQ(restored.outcome == RestoredRings::Outcome::Restore, c.restores);
    }
}

TEST(RestoredRings, APieceOfEmptySlotsIsNoPieceAndTheCellsStay) {
    auto cells = EmptyCells(9);
    cells[0] = Cell({1, E, E});
    // Three empty slots and a list with no slots both mean that no piece is waiting. A list of two
    // slots, by contrast, makes the whole state refused in the table above.
    for (const std::vector<int>& piece : {std::vector<int>{E, E, E}, std::vector<int>{}}) {
        const RestoredRings restored = CheckRestoredRings(*Stored(cells, piece, 3), {3, 3}, 8, 8);
        // Stops here on failure, since the piece and cells below are only meaningful for a
        // restored game.
        ASSERT_EQ(restored.outcome, RestoredRings::Outcome::Restore);
        EXPECT_FALSE(restored.piece.has_value());
        EXPECT_EQ(restored.cells[0], (Slots{1, E, E}));
    }
    // Field and piece are valid here, so the game-over flag alone must turn the outcome into a new
    // game.
    auto over = Stored(cells, {E, 1, E}, 3);
    over->SetIsGameOver(true);
    EXPECT_EQ(CheckRestoredRings(*over, {3, 3}, 8, 8).outcome, RestoredRings::Outcome::NewGame);
}

}  // namespace
}  // namespace quillet
