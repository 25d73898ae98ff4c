// The how-to-play card around a real count-down game: shown on a game's first play (only when first-play
// hints are on, as in a player's own run), holding the game clock, closed by its button or the back key,
// remembered, and opened again from the pause popup.
#include "core/contract/pause_reasons.h"
#include "games/hosted_games.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/ui/text.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_hint.h"
#include "screens/play/popup_pause.h"
#include "profile/game_data.h"
#include "tests/screens/common/screens_fixture.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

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

// Each game's card shows the game's own move, and it moves (unless the player asked for less motion).
TEST_F(HintTest, EveryGamesCardDrawsItsOwnMovingPicture) {
    Open(false);
    std::set<std::string> pictures;
    for (const HostedGameEntry& entry : HostedGames()) {
        SCOPED_TRACE(std::string(entry.id));
        const GameHint* hint = FindGameHint(entry.id);
        ASSERT_NE(hint, nullptr);
        Hint().Show(*hint);
        GameObject* stage = Hint().stage.Get();
        ASSERT_NE(stage, nullptr);
        ASSERT_GT(stage->childCount(), 0u);
        EXPECT_FALSE(Hint().defaultBrick->activeSelf());
        // What the picture holds and where: the same move draws the same picture.
        std::string layout;
        auto positions = [stage] {
            std::vector<Vector2> at;
            for (std::size_t i = 0; i < stage->childCount(); ++i) at.push_back(stage->GetChild(i)->transform().anchoredPosition);
            return at;
        };
        const std::vector<Vector2> before = positions();
        for (const Vector2 p : before) layout += fmt::format("{:.0f},{:.0f};", p.x, p.y);
        pictures.insert(layout);
        StepFor(0.3f);  // real time: the game clock stands while the card is up
        EXPECT_NE(positions(), before);
        Hint().Close();
        StepFor(0.3f);
    }
    EXPECT_EQ(pictures.size(), 6u);  // a column drop, a path move, a tap merge, a turn, a ring and a figure
}

}  // namespace
}  // namespace quillet::testing
