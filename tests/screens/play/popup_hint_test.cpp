// The how-to-play card around a real count-down game: shown on a game's first play (only when first-play
// hints are on, as in a player's own run), holding the game clock, closed by its button or the back key,
// remembered, and opened again from the pause popup.
#include "core/hosting/pause_reasons.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/ui/text.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_hint.h"
#include "screens/play/popup_pause.h"
#include "profile/game_data.h"
#include "tests/screens/common/screens_fixture.h"

namespace quillet::testing {
namespace {

class HintTest : public ScreensFixture {
protected:
    ~HintTest() override { PopupHint::SetFirstPlayHints(false); }

    void Open(bool firstPlayHints) {
        PopupHint::SetFirstPlayHints(firstPlayHints);
        UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
        Load("3_Play");
        StepFor(0.3f);
        ASSERT_TRUE(CtrUI::instance());
    }
    PopupHint& Hint() { return *CtrUI::instance()->_PopupHint.Get(); }
    bool Up() { return Hint().isOn && Hint().gameObject().activeSelf(); }
};

TEST_F(HintTest, TheFirstPlayShowsTheGamesHintOnceAndHoldsTheClock) {
    Open(true);
    ASSERT_TRUE(Up());
    EXPECT_EQ(Hint().firstLine->text, FindGameHint(GameIds::CountDown)->lines[0]);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameData::HintSeen(GameIds::CountDown));

    ASSERT_TRUE(Click("HintOkButton"));
    StepFor(0.3f);
    EXPECT_FALSE(Up());
    EXPECT_FALSE(PauseReasons::AnyHeld());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    Load("3_Play");  // seen: not again
    StepFor(0.3f);
    EXPECT_FALSE(Up());
}

TEST_F(HintTest, RunsWithoutFirstPlayHintsNeverShowOne) {
    Open(false);
    EXPECT_FALSE(Up());
    EXPECT_FALSE(GameData::HintSeen(GameIds::CountDown));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HintTest, ThePausePopupOpensItAgainAndTheBackKeyClosesItFirst) {
    GameData::SetHintSeen(GameIds::CountDown, true);
    Open(true);
    ASSERT_FALSE(Up());
    CtrUI::instance()->Click_Pause();
    StepFor(0.3f);
    ASSERT_TRUE(Click("PauseHintButton"));
    StepFor(0.3f);
    ASSERT_TRUE(Up());

    PressKey("Escape");  // the card goes, the pause popup stays
    StepFor(0.3f);
    EXPECT_FALSE(Up());
    EXPECT_TRUE(CtrUI::instance()->_PopupPause->isOn);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    PressKey("Escape");
    StepFor(0.3f);
    EXPECT_FALSE(CtrUI::instance()->_PopupPause->isOn);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace quillet::testing
