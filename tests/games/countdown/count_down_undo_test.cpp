// The count-down game's step back and its stars: the stars a move collected are taken back with it
// (their award comes a second after the landing, and no step back is offered until it has), but a
// move whose stars reach a recorded star total is kept.
#include "tests/games/countdown/count_down_fixture.h"

#include "platform/prefs/prefs_store.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

struct StarUndoCase {
    const char* name;
    int starsBefore;
    bool undoable;
};

class StarUndo : public CountDownFixture, public ::testing::WithParamInterface<StarUndoCase> {};

TEST_P(StarUndo, TakesTheStarsBackUnlessTheyReachedARecord) {
    const StarUndoCase& c = GetParam();
    UserProgress::Current().SetStars(c.starsBefore);
    // Two ones make a one-star brick, collected at once.
    StoreGame({{V{1, 0}, 1}, {V{2, 7}, 1}}, {2, 7}, 9);
    Build();
    const std::string before = PlayerPrefs::GetString(GameIds::CountDown);
    ASSERT_TRUE(DropAt(1));
    ASSERT_EQ(Stars(), c.starsBefore + 1);

    EXPECT_EQ(game->CanUndo(), c.undoable);
    EXPECT_EQ(game->Undo(false), c.undoable);
    EXPECT_EQ(Stars(), c.undoable ? c.starsBefore : c.starsBefore + 1);
    if (c.undoable) EXPECT_EQ(PlayerPrefs::GetString(GameIds::CountDown), before);
}

INSTANTIATE_TEST_SUITE_P(CountDown, StarUndo,
                         ::testing::Values(StarUndoCase{"NoRecord", 0, true}, StarUndoCase{"JustBelowARecord", 4, true},
                                           StarUndoCase{"ReachesARecord", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountDownFixture, NoStepBackWhileTheStarAwardIsStillToCome) {
    StoreGame({{V{1, 0}, 1}, {V{2, 7}, 1}}, {2, 7}, 9);
    Build();
    InputController::OnMove(1);
    InputController::OnDown();
    ASSERT_TRUE(RunUntil([&] { return IsSteering() && game->PendingStars() > 0; }));
    EXPECT_FALSE(game->CanUndo());
    ASSERT_TRUE(RunUntil([&] { return game->PendingStars() == 0; }));
    EXPECT_TRUE(game->CanUndo());
}

}  // namespace
}  // namespace quillet::countdown_test
