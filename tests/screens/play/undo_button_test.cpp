// The play scene's undo button over a hosted game: dimmed until a move has come to rest, a free step
// back first, then one for a watched advert (the game's clock stands while it plays, a skipped one
// takes nothing), and none over a game that offers no step back.
#include "core/contract/pause_reasons.h"
#include "core/hosting/game_selector.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "games/blocks1010/game_controller_1010.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/button.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_pause.h"
#include "tests/screens/common/screens_fixture.h"

namespace quillet::testing {
namespace {

class UndoButtonTest : public ScreensFixture {
protected:
    void OpenBlocks() {
        auto& progress = UserProgress::Current();
        progress.OnItemPurchased(std::string(GameIds::Blocks1010));
        progress.SetCurrentGameId(std::string(GameIds::Blocks1010));
        Load("3_Play");
        auto* selector = dynamic_cast<GameSelector*>(CtrUI::instance()->host.Get());
        ASSERT_TRUE(selector);
        game = dynamic_cast<GameController1010*>(selector->CurrentGame());
        ASSERT_TRUE(game);
    }
    // Places the first figure on offer where it fits first.
    void Place() {
        for (int slot = 0; slot < game->SlotCount(); ++slot)
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y)
                    if (game->TryPlace(slot, {x, y})) {
                        Step();
                        return;
                    }
        FAIL() << "no figure fits";
    }
    bool Shown(const char* name) {
        GameObject* object = world.Find(name);
        return object && object->activeInHierarchy();
    }
    bool Pressable() {
        GameObject* object = world.Find("UndoButton");
        return object && object->activeInHierarchy() && object->GetComponent<Button>()->IsInteractable();
    }
    static std::string Stored() { return PlayerPrefs::GetString(GameIds::Blocks1010); }

    GameController1010* game = nullptr;
};

TEST_F(UndoButtonTest, TheFreeStepBackComesFirstThenOneForAWatchedAdvert) {
    AdsReady();
    OpenBlocks();
    EXPECT_FALSE(Pressable()) << "no move yet";
    EXPECT_TRUE(Shown("UndoCount"));
    EXPECT_FALSE(Shown("UndoAdvert"));

    const std::string first = Stored();
    Place();
    ASSERT_TRUE(Pressable());
    ASSERT_TRUE(Click("UndoButton"));
    Step();
    EXPECT_EQ(Stored(), first);
    EXPECT_FALSE(Pressable()) << "the step back is used";
    EXPECT_TRUE(Shown("UndoAdvert"));
    EXPECT_FALSE(Shown("UndoCount"));

    Place();
    ASSERT_TRUE(Click("UndoButton"));
    Step();
    ASSERT_TRUE(services->ads.IsShowing());
    EXPECT_TRUE(PauseReasons::AnyHeld()) << "the game's clock runs under the advert";
    EXPECT_FALSE(Pressable());
    ASSERT_TRUE(StepUntil([&] { return !services->ads.IsShowing(); }, 900));
    Step();
    EXPECT_FALSE(PauseReasons::AnyHeld());
    EXPECT_EQ(Stored(), first);
}

// The window lost its focus during the advert, so the pause popup opened over it: the watched
// advert's step back is taken once the game goes on instead of being lost.
TEST_F(UndoButtonTest, AnAdvertWatchedWhileThePauseOpenedStepsBackOnceTheGameGoesOn) {
    AdsReady();
    OpenBlocks();
    Place();
    ASSERT_TRUE(game->Undo(false));  // the free one
    const std::string before = Stored();
    Place();
    ASSERT_TRUE(Click("UndoButton"));
    Step();
    ASSERT_TRUE(services->ads.IsShowing());
    CtrUI::instance()->RequestPause();
    ASSERT_TRUE(StepUntil([&] { return !services->ads.IsShowing(); }, 900));
    StepFor(0.5f);
    EXPECT_NE(Stored(), before) << "no step back under the pause popup";
    CtrUI::instance()->_PopupPause->Close();
    ASSERT_TRUE(StepUntil([&] { return Stored() == before; }, 120));
}

TEST_F(UndoButtonTest, ASkippedAdvertTakesNoStepBack) {
    AdsReady();
    OpenBlocks();
    Place();
    ASSERT_TRUE(game->Undo(false));  // the free one
    Place();
    const std::string placed = Stored();
    ASSERT_TRUE(Click("UndoButton"));
    Step();
    ASSERT_TRUE(services->ads.IsShowing());
    services->ads.CloseCard();
    Step();
    EXPECT_EQ(Stored(), placed);
    EXPECT_FALSE(PauseReasons::AnyHeld());
    EXPECT_TRUE(Pressable()) << "the offer stays";
}

TEST_F(UndoButtonTest, NoAdvertReadyKeepsTheMove) {
    OpenBlocks();
    Place();
    ASSERT_TRUE(game->Undo(false));
    Place();
    const std::string placed = Stored();
    ASSERT_TRUE(Click("UndoButton"));
    Step();
    EXPECT_FALSE(services->ads.IsShowing());
    EXPECT_EQ(Stored(), placed);
    EXPECT_FALSE(PauseReasons::AnyHeld());
}

}  // namespace
}  // namespace quillet::testing
