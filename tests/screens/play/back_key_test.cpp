// The back key in the play scene does one thing a press: it puts a piece held over the field back
// (by keys or a drag), and opens the pause only while nothing is held; with the pause open it closes
// it. Played for every hosted game whose piece can be held by keys.
#include "core/hosting/game_selector.h"
#include "core/contract/hosted_game.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_pause.h"
#include "tests/screens/common/screens_fixture.h"

namespace quillet::testing {
namespace {

struct HoldingGame {
    const char* name;
    std::string_view id;
    const char* holdKey;  // the key that holds the game's piece over the field
};

class BackKeyTest : public ScreensFixture, public ::testing::WithParamInterface<HoldingGame> {
protected:
    void SetUp() override {
        const std::string id(GetParam().id);
        UserProgress::Current().OnItemPurchased(id);
        UserProgress::Current().SetCurrentGameId(id);
        Load("3_Play");
        ui = CtrUI::instance();
        ASSERT_TRUE(ui);
        auto* selector = dynamic_cast<GameSelector*>(ui->host.Get());
        ASSERT_TRUE(selector);
        game = selector->CurrentGame();
        ASSERT_TRUE(game);
        ASSERT_EQ(game->GameId(), id);
        StepFor(0.5f);
    }

    bool PauseOpen() {
        const PopupPause* pause = ui->_PopupPause.Get();
        return pause && pause->isOn;
    }
    void Hold() {
        PressKey(GetParam().holdKey);
        Step();
    }
    void Back() {
        PressKey("Escape");
        Step();
    }

    Ref<CtrUI> ui;
    Ref<HostedGame> game;
};

TEST_P(BackKeyTest, APressPutsAHeldPieceBackOrOpensThePauseNeverBoth) {
    Hold();
    ASSERT_TRUE(game->HoldsPiece());

    Back();
    EXPECT_FALSE(game->HoldsPiece());
    EXPECT_FALSE(PauseOpen());

    Back();
    EXPECT_TRUE(PauseOpen());
    EXPECT_FALSE(game->HoldsPiece());

    StepFor(0.5f);
    Back();
    StepFor(0.5f);
    EXPECT_FALSE(PauseOpen());
    // Played on: the piece can be held again.
    Hold();
    EXPECT_TRUE(game->HoldsPiece());
}

INSTANTIATE_TEST_SUITE_P(PlayScene, BackKeyTest,
                         ::testing::Values(HoldingGame{"Merged", GameIds::Merged, "Return"},
                                           HoldingGame{"Rings", GameIds::Rings, "Return"},
                                           HoldingGame{"Blocks1010", GameIds::Blocks1010, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::testing
