// The play screen's move-hint button over real hosted games: a hint costs its price in tokens and
// shows the planner's move over the board until the player acts; with too few tokens it is bought by a
// rewarded advert, during which the game stands still; none is sold while the game is paused.
#include "core/contract/hosted_game.h"
#include "core/contract/pause_reasons.h"
#include "core/hosting/game_selector.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/move_hint_button.h"
#include "screens/play/move_hint_overlay.h"
#include "screens/play/popup_hint.h"
#include "screens/play/popup_pause.h"
#include "tests/screens/common/screens_fixture.h"

#include <string>

namespace quillet::testing {
namespace {

class MoveHintButtonTest : public ScreensFixture {
protected:
    // The play scene over `gameId`, its how-to-play card closed, the game waiting for a move.
    void Open(std::string_view gameId = GameIds::CountDown) {
        UserProgress::Current().OnItemPurchased(std::string(gameId));  // not locked in the selector
        UserProgress::Current().SetCurrentGameId(std::string(gameId));
        Load("3_Play");
        ui = CtrUI::instance();
        ASSERT_TRUE(ui);
        if (PopupHint* card = ui->_PopupHint.Get(); card && card->isOn) card->Close();
        StepFor(0.4f);
        ASSERT_TRUE(StepUntil([&] { return Game() && Game()->AcceptsInput() && Game()->WaitsForMove(); }, 200));
        GameObject* slot = world.Find("MoveHintSlot");
        GameObject* layer = world.Find("MoveHintOverlay");
        ASSERT_TRUE(slot && layer);
        hint = slot->GetComponent<MoveHintButton>();
        overlay = layer->GetComponent<MoveHintOverlay>();
    }

    HostedGame* Game() { return ui ? ui->game.Get() : nullptr; }
    bool Pressable() {
        Step();
        GameObject* face = world.Find("MoveHintButton");
        return face && face->activeInHierarchy() && face->GetComponent<Button>()->interactable();
    }
    // A press on the field, seen by the games and the overlay as the player's.
    void TouchTheBoard() {
        InputEvent down;
        down.frame = world.time().frameCount + 1;
        down.type = InputEvent::Type::Down;
        down.x = 540;
        down.y = 200;
        Input::Apply(down);
        Step();
        InputEvent up = down;
        up.type = InputEvent::Type::Up;
        up.frame = world.time().frameCount + 1;
        Input::Apply(up);
    }
    // The outlines the overlay draws, in canvas units.
    std::vector<Rect> Outlines() {
        std::vector<Rect> rects;
        const GameObject& layer = overlay->gameObject();
        for (std::size_t i = 0; i < layer.childCount(); ++i)
            if (GameObject* child = layer.GetChild(i); child->name() == "Outline") rects.push_back(CanvasRectOf(*child));
        return rects;
    }

    Ref<CtrUI> ui;
    Ref<MoveHintButton> hint;
    Ref<MoveHintOverlay> overlay;
};

TEST_F(MoveHintButtonTest, AHintCostsItsPriceAndShowsThePlannersMoveUntilThePlayerActs) {
    for (const std::string_view id : {GameIds::CountDown, GameIds::Lines, GameIds::Get11, GameIds::Blocks1010}) {
        SCOPED_TRACE(id);
        UserProgress::Current().SetCoins(60);
        Open(id);
        const std::optional<MoveHint> planned = Game()->PlanMoveHint();
        ASSERT_TRUE(planned);
        ASSERT_TRUE(Pressable());
        ASSERT_TRUE(Click("MoveHintButton"));
        EXPECT_EQ(UserProgress::Current().Coins(), 60 - MoveHintButton::Price);
        ASSERT_TRUE(overlay->IsShown());
        // Each outline stands round its cell of the planner's move.
        const std::vector<Rect> outlines = Outlines();
        ASSERT_EQ(outlines.size(), planned->outlines.size());
        for (std::size_t i = 0; i < outlines.size(); ++i) EXPECT_TRUE(Inside(planned->outlines[i], outlines[i]));
        // One hint at a time: a second press while it shows buys nothing.
        EXPECT_FALSE(Pressable());
        Click("MoveHintButton");
        EXPECT_EQ(UserProgress::Current().Coins(), 60 - MoveHintButton::Price);

        TouchTheBoard();
        Step();
        EXPECT_FALSE(overlay->IsShown());
        EXPECT_TRUE(Outlines().empty());
    }
}

TEST_F(MoveHintButtonTest, AHintLeftAloneGoesAfterItsTime) {
    UserProgress::Current().SetCoins(MoveHintButton::Price);
    Open(GameIds::Get11);
    ASSERT_TRUE(Click("MoveHintButton"));
    ASSERT_TRUE(overlay->IsShown());
    EXPECT_EQ(UserProgress::Current().Coins(), 0);
    StepFor(MoveHintOverlay::ShowSeconds - 0.5f);
    EXPECT_TRUE(overlay->IsShown());
    StepFor(1.0f);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_TRUE(Pressable());
}

TEST_F(MoveHintButtonTest, WithTooFewTokensAWatchedAdvertBuysTheHintAndTheGameStandsStillMeanwhile) {
    UserProgress::Current().SetCoins(MoveHintButton::Price - 1);
    Open();
    AdsReady();
    ASSERT_TRUE(Pressable());
    ASSERT_TRUE(Click("MoveHintButton"));
    ASSERT_TRUE(services->ads.IsShowing());
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::RewardedAdvert), 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(overlay->IsShown());
    ASSERT_TRUE(StepUntil([&] { return !services->ads.IsShowing(); }, 2000));
    Step();
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::RewardedAdvert), 0);
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(UserProgress::Current().Coins(), MoveHintButton::Price - 1);
}

// The window lost its focus during the advert, so the pause popup opened over it: the watched
// advert's hint waits for the game to go on instead of being lost.
TEST_F(MoveHintButtonTest, AnAdvertWatchedWhileThePauseOpenedGivesItsHintOnceTheGameGoesOn) {
    UserProgress::Current().SetCoins(0);
    Open();
    AdsReady();
    ASSERT_TRUE(Click("MoveHintButton"));
    ASSERT_TRUE(services->ads.IsShowing());
    ui->RequestPause();
    ASSERT_TRUE(StepUntil([&] { return !services->ads.IsShowing(); }, 2000));
    StepFor(0.5f);
    EXPECT_FALSE(overlay->IsShown()) << "not over the pause popup";
    ui->_PopupPause->Close();
    ASSERT_TRUE(StepUntil([&] { return overlay->IsShown(); }, 120));
    EXPECT_EQ(UserProgress::Current().Coins(), 0);
}

TEST_F(MoveHintButtonTest, ASkippedAdvertOrNoneReadyGivesNoHint) {
    UserProgress::Current().SetCoins(0);
    services->ads.SetFillRate(0);
    Open();
    // No advert to be had: the press only says so.
    ASSERT_TRUE(Click("MoveHintButton"));
    EXPECT_FALSE(services->ads.IsShowing());
    EXPECT_FALSE(overlay->IsShown());

    services->ads.SetFillRate(1);
    AdsReady();
    ASSERT_TRUE(Click("MoveHintButton"));
    ASSERT_TRUE(services->ads.IsShowing());
    services->ads.CloseCard();
    Step();
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::RewardedAdvert), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Pressable());
}

TEST_F(MoveHintButtonTest, NoHintIsSoldWhilePausedAndAPauseTakesAShownOneAway) {
    UserProgress::Current().SetCoins(100);
    Open();
    ASSERT_TRUE(Click("MoveHintButton"));
    ASSERT_TRUE(overlay->IsShown());
    ui->Click_Pause();
    Step();
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_FALSE(Pressable());
    hint->Click();
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(UserProgress::Current().Coins(), 100 - MoveHintButton::Price);
}

}  // namespace
}  // namespace quillet::testing
