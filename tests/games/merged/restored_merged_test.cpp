// The check of a stored merged game, and the rules it shares with the controller.
#include "games/merged/merged_rules.h"
#include "games/merged/restored_merged.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quillet {
namespace {

std::unique_ptr<GameStateMerged> Stored(std::vector<int> field, std::vector<int> piece, int score = 40) {
    auto state = std::make_unique<GameStateMerged>();
    state->SetField(std::move(field));
    state->SetNextBricks(std::move(piece));
    state->SetScore(score);
    return state;
}

std::vector<int> Field(int value = 0) {
    std::vector<int> field(25, 0);
    field[12] = value;
    return field;
}

TEST(RestoredMerged, FieldNumbersOneToSevenAndPieceNumbersOneToSixAllDifferent) {
    struct Case {
        const char* name;
        std::vector<int> field;
        std::vector<int> piece;
        bool restores;
    };
    const Case cases[] = {
        {"Playable", Field(7), {6, 1}, true},
        {"FieldEight", Field(8), {2}, false},
        {"FieldNegative", Field(-1), {2}, false},
        {"PieceSeven", Field(), {7}, false},
        {"PieceZero", Field(), {0, 3}, false},
        {"PieceTwiceTheSame", Field(), {3, 3}, false},
        {"FieldOfAnotherSize", std::vector<int>(24, 0), {3}, false},
        {"NoField", {}, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RestoredMerged restored = CheckRestoredMerged(*Stored(c.field, c.piece), {5, 5}, 2);
        EXPECT_EQ(restored.outcome == RestoredMerged::Outcome::Restore, c.restores);
    }
}

// Mended: seven or more stored numbers made "draw again until unique" over 1 … 6 loop for ever.
TEST(RestoredMerged, ALongPieceIsCutToThePieceSizeAndNeverPastSix) {
    const std::vector<int> seven{1, 2, 3, 4, 5, 6, 1};
    EXPECT_EQ(CheckRestoredMerged(*Stored(Field(), seven), {5, 5}, 2).piece, (std::vector<int>{1, 2}));
    EXPECT_EQ(CheckRestoredMerged(*Stored(Field(), seven), {5, 5}, 9).piece, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Mended: a game saved while a drop resolved has no piece; it keeps its field (and the controller
// its score) instead of starting over.
TEST(RestoredMerged, NoPieceKeepsTheField) {
    const RestoredMerged restored = CheckRestoredMerged(*Stored(Field(5), {}), {5, 5}, 2);
    ASSERT_EQ(restored.outcome, RestoredMerged::Outcome::Restore);
    EXPECT_TRUE(restored.piece.empty());
    EXPECT_EQ(restored.field[12], 5);
    auto over = Stored(Field(5), {2});
    over->SetIsGameOver(true);
    EXPECT_EQ(CheckRestoredMerged(*over, {5, 5}, 2).outcome, RestoredMerged::Outcome::NewGame);
}

TEST(MergedRules, TheSecondBrickGoesRoundTheFirstClockwise) {
    EXPECT_EQ(MergedRules::SecondBrickOffset(0), (Vector2Int{1, 0}));
    EXPECT_EQ(MergedRules::SecondBrickOffset(1), (Vector2Int{0, -1}));
    EXPECT_EQ(MergedRules::SecondBrickOffset(2), (Vector2Int{-1, 0}));
    EXPECT_EQ(MergedRules::SecondBrickOffset(3), (Vector2Int{0, 1}));
    EXPECT_EQ(MergedRules::SecondBrickOffset(5), (Vector2Int{0, -1}));
}

}  // namespace
}  // namespace quillet
