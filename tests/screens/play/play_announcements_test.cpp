// What a screen reader hears of the play scene, whichever game is hosted: the game's end at once with
// its score, each popup once it has come in with its texts and buttons, and the game the selector
// shows.
#include "core/contract/hosted_game.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "platform/access/announcer.h"
#include "screens/play/ctr_ui.h"
#include "tests/screens/common/screens_fixture.h"

#include <memory>
#include <vector>

namespace quillet::testing {
namespace {

class PlayAnnouncementsTest : public ScreensFixture {
protected:
    PlayAnnouncementsTest() {
        Announcer::SetOutput([this](const Announcement& a) { said.push_back(a); });
    }
    ~PlayAnnouncementsTest() override { Announcer::SetOutput({}); }

    void Open(std::string_view gameId) {
        UserProgress::Current().SetCurrentGameId(std::string(gameId));
        Load("3_Play");
        said.clear();
    }

    // A stored count-down game whose next landing ends it: the middle column full of bricks that touch
    // no equal neighbour, the falling brick in its top cell.
    static void StoreCountDownAboutToEnd(int score) {
        constexpr int rows = 8;
        auto state = std::make_shared<GameState2048Bricks>();
        std::vector<int> field(static_cast<std::size_t>(5 * rows), 0);
        for (int y = 0; y < rows - 1; ++y) field[static_cast<std::size_t>(2 * rows + y)] = 5 + y % 2;
        field[static_cast<std::size_t>(2 * rows + rows - 1)] = 9;
        state->SetField(field);
        state->SetCurrentBrick({2, rows - 1});
        state->SetNextBrick(3);
        state->SetScore(score);
        UserProgress::Current().SetGameState(std::string(GameIds::CountDown), state);
    }

    std::vector<Announcement> Containing(std::string_view words) const {
        std::vector<Announcement> out;
        for (const Announcement& a : said)
            if (a.text.find(words) != std::string::npos) out.push_back(a);
        return out;
    }

    std::vector<Announcement> said;
};

TEST_F(PlayAnnouncementsTest, AGameOverIsSaidAtOnceThenItsPopupWithItsButtons) {
    StoreCountDownAboutToEnd(1250);
    Open(GameIds::CountDown);
    ASSERT_TRUE(StepUntil([&] { return CtrUI::instance()->game->IsGameOver(); }, 400));
    StepFor(3.0f);
    const auto over = Containing("Game over");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over[0], (Announcement{"Game over. Score 1,250", Urgency::Assertive}));
    // The continue popup follows, politely, once it has come in.
    const auto popups = Containing("Buttons: ");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].urgency, Urgency::Polite);
    EXPECT_EQ(said.front(), over[0]);
}

TEST_F(PlayAnnouncementsTest, ThePausePopupIsSaidOnceWithItsButtons) {
    Open(GameIds::CountDown);
    StepFor(0.5f);
    CtrUI::instance()->Click_Pause();
    StepFor(1.0f);
    const auto popups = Containing("Buttons: ");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].urgency, Urgency::Polite);
    EXPECT_TRUE(Containing("Score").empty());
}

TEST_F(PlayAnnouncementsTest, TheSelectorSaysWhichGameItShows) {
    Open(GameIds::CountDown);
    PressKey("]");
    StepFor(0.3f);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().text.rfind("Game 2 of ", 0), 0u) << said.back().text;
}

}  // namespace
}  // namespace quillet::testing
