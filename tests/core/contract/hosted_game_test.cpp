// The hosted-game contract: game over raised once per game over, the input gate, and the counted pause
// reasons behind the game clock.
#include "core/contract/hosted_game.h"
#include "core/contract/pause_reasons.h"
#include "core/hud/pause.h"
#include "platform/engine/time.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing_support::CoreFixture;

// A game that is over when told and accepts a continue only when allowed to.
struct ToyGame : HostedGame {
    bool over = false;
    bool continuable = false;
    int Score() const override { return 7; }
    bool IsGameOver() const override { return over; }
    bool CanContinue() const override { return over && continuable; }
    bool Continue() override {
        if (!CanContinue()) return false;
        over = false;
        RaiseGameContinue();
        return true;
    }
    void End() {
        over = true;
        RaiseGameOver();
    }
    void Restart() {
        over = false;
        ResetGameOver();
    }
};

class HostedGameTest : public CoreFixture {
protected:
    ToyGame* game = CreateObject("GameController_Toy")->AddComponent<ToyGame>();
    int overs = 0, continues = 0;
    Connection a = game->GameOver.Subscribe([this] { ++overs; });
    Connection b = game->GameContinue.Subscribe([this] { ++continues; });
};

TEST_F(HostedGameTest, GameOverIsRaisedOnceUntilTheGameContinuesOrStartsAnew) {
    EXPECT_EQ(game->GameId(), "GameController_Toy");
    game->End();
    game->End();  // the game reaches its end a second time before anyone acted: no second popup
    EXPECT_EQ(overs, 1);

    EXPECT_FALSE(game->Continue());  // refused: nothing raised, still over
    EXPECT_EQ(continues, 0);
    EXPECT_TRUE(game->GameOverRaised());

    game->continuable = true;
    EXPECT_TRUE(game->Continue());
    EXPECT_EQ(continues, 1);
    game->End();
    EXPECT_EQ(overs, 2);

    game->Restart();
    game->End();
    EXPECT_EQ(overs, 3);
}

TEST_F(HostedGameTest, InputIsRefusedWhileOverFrozenOrPausedForAnyReason) {
    EXPECT_TRUE(game->AcceptsInput());
    game->SetFrozen(true);
    EXPECT_FALSE(game->AcceptsInput());
    game->SetFrozen(false);
    {
        PauseHold hold(PauseReason::SelectorMinimise);
        hold.Hold();
        EXPECT_FALSE(game->AcceptsInput());
    }
    EXPECT_TRUE(game->AcceptsInput());
    game->End();
    EXPECT_FALSE(game->AcceptsInput());
}

TEST_F(HostedGameTest, TheClockRunsOnlyOnceEveryHoldIsReleased) {
    PauseHold lock(PauseReason::SelectorLock);
    PauseHold popup(PauseReason::PausePopup);
    lock.Hold();
    popup.Hold();
    popup.Hold();  // holding twice counts once
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::PausePopup), 1);
    popup.Release();
    EXPECT_EQ(Time::timeScale(), 0);  // the lock still holds
    lock.Release();
    lock.Release();  // releasing what is not held changes nothing
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(PauseReasons::AnyHeld());
}

TEST_F(HostedGameTest, ThemePickerClosedOverAHeldLockLeavesTheClockStopped) {
    PauseHold lock(PauseReason::SelectorLock);
    lock.Hold();
    GameObject* picker = CreateObject("ThemePicker");
    picker->AddComponent<Pause>();
    Frames(1);
    picker->SetActive(false);  // the picker closes
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(game->AcceptsInput());
    picker->SetActive(true);
    world.Destroy(picker);  // a holder that dies lets go of its hold
    Frames(1);
    lock.Release();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::ThemePicker), 0);
}

}  // namespace
}  // namespace quillet
