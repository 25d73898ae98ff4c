// The simulation and the bot's planner ask the game's own rules: with the falling-merge rules a
// landing merges up to the nearest power of two and scores the new number, 2048Up's next brick may
// appear in any column, and the planner goes for the merge those rules make.
#include "games/falling/falling_merge_rule_sets.h"
#include "games/falling_loop/falling_bot_planner.h"
#include "games/falling_loop/falling_simulation.h"

#include <gtest/gtest.h>

#include <map>

namespace quillet {
namespace {

using V = Vector2Int;
using Cells = std::map<V, int>;

FallingSimulation Board(const FallingRuleSet& rules, const Cells& cells) {
    FallingSimulation board({5, 8}, rules);
    for (const auto& [cell, number] : cells) board.Set(cell, number);
    return board;
}

TEST(FallingMergePlanning, TheSimulationMergesByTheGamesRules) {
    struct Case {
        const char* name;
        Cells cells;  // a 4 has just landed at (0, 1)
        int merged, score;
    };
    const Case cases[] = {
        {"two fours", {{V{0, 0}, 4}, {V{0, 1}, 4}}, 8, 8},
        {"three fours", {{V{0, 0}, 4}, {V{0, 1}, 4}, {V{1, 1}, 4}}, 16, 16},
        // 4 + 4 → 8, which then meets the 8 beside it: 16 in a second pass.
        {"a chain", {{V{0, 0}, 4}, {V{0, 1}, 4}, {V{1, 0}, 8}}, 16, 8 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FallingSimulation board = Board(FallingMergeRuleSet::Instance(), c.cells);
        const auto outcome = board.Resolve({0, 1});
        EXPECT_EQ(outcome.score, c.score);
        EXPECT_EQ(outcome.stars, 0);
        int found = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 8; ++y)
                if (!board.IsEmpty({x, y}) && board.At({x, y}) == c.merged) ++found;
        EXPECT_EQ(found, 1);
    }
}

TEST(FallingMergePlanning, UpsNextBrickMayAppearInAnyColumnWithRoom) {
    const auto& rules = FallingMergeUpRuleSet::Instance();
    EXPECT_EQ(rules.NextCellDraws(5), 5);
    const auto taken = [](int column) { return column == 3 || column == 4; };
    EXPECT_EQ(rules.NextCell({5, 8}, 3, taken), (V{0, 7}));
    EXPECT_EQ(rules.NextCell({5, 8}, 1, taken), (V{1, 7}));
    EXPECT_EQ(rules.NextCell({5, 8}, 3, [](int column) { return column != 1 && column != 2; }), std::nullopt);
    // The plain game always brings it to the top of the middle column.
    EXPECT_EQ(FallingMergeRuleSet::Instance().NextCellDraws(5), 1);
    EXPECT_EQ(FallingMergeRuleSet::Instance().NextCell({5, 8}, 0, [](int) { return false; }), (V{2, 7}));
}

TEST(FallingMergePlanning, ThePlannerGoesForTheMergeTheRulesMake) {
    // The 32s keep the neighbouring columns from touching the 4 and the 8.
    const Cells cells{{V{0, 0}, 4}, {V{1, 0}, 32}, {V{3, 0}, 32}, {V{4, 0}, 8}};
    for (const FallingRuleSet* rules :
         {static_cast<const FallingRuleSet*>(&FallingMergeRuleSet::Instance()), static_cast<const FallingRuleSet*>(&FallingMergeUpRuleSet::Instance())}) {
        FallingBotPlanner planner({5, 8}, *rules);
        EXPECT_EQ(planner.ChooseColumn(Board(*rules, cells), {2, 7}, 4, 2), 0);
        EXPECT_EQ(planner.ChooseColumn(Board(*rules, cells), {2, 7}, 8, 2), 4);
    }
}

}  // namespace
}  // namespace quillet
