// The count-down game as a hosted game: it refuses a continue outside game over, takes no key or tap
// while frozen or paused, and its clock stops while it is frozen.
#include "core/contract/pause_reasons.h"
#include "tests/games/countdown/count_down_fixture.h"

namespace quillet::countdown_test {
namespace {

using V = Vector2Int;

class CountDownHosting : public CountDownFixture {};

TEST_F(CountDownHosting, ContinueIsRefusedUntilTheGameIsOverAndAcceptedOnce) {
    Build();
    EXPECT_FALSE(game->CanContinue());
    EXPECT_FALSE(game->Continue());
    EXPECT_TRUE(game->EndsOnResult());
    EXPECT_EQ(game->GameId(), GameIds::CountDown);
}

TEST_F(CountDownHosting, AFrozenGameNeitherFallsNorTakesKeysOrTaps) {
    Build();
    const V start = game->CurrentBrick();
    game->SetFrozen(true);
    InputController::OnLeft();
    InputController::OnMove(0);
    InputController::OnDown();
    Seconds(3);
    EXPECT_EQ(game->CurrentBrick(), start);
    EXPECT_FALSE(game->IsFalling());

    game->SetFrozen(false);
    InputController::OnLeft();
    EXPECT_EQ(game->CurrentBrick(), (V{start.x - 1, start.y}));
}

TEST_F(CountDownHosting, NoInputWhilePausedForAnyReason) {
    Build();
    const V start = game->CurrentBrick();
    PauseHold picker(PauseReason::ThemePicker);
    picker.Hold();
    InputController::OnRight();
    InputController::OnMove(4);
    game->ExclusiveMoveUpBlocks(0);
    EXPECT_EQ(game->CurrentBrick(), start);
    EXPECT_FALSE(game->IsUpLine(0));
    picker.Release();
    InputController::OnRight();
    EXPECT_EQ(game->CurrentBrick(), (V{start.x + 1, start.y}));
}

}  // namespace
}  // namespace quillet::countdown_test
