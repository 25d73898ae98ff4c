// Every finished game counts once into its own game's statistics, on whichever screen it ends: a game
// that ends on the selector's panel at its game over, one that ends on the result screen when the
// result opens (not at a game over a continue may still undo). A game left for a new one before its
// end counts nothing. And the way a player walks it: play, game over, result, home, profile page,
// statistics.
#include "core/contract/hosted_game.h"
#include "core/hosting/game_selector.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/game_data.h"
#include "profile/game_stats_store.h"
#include "screens/mypage/game_stats_row.h"
#include "screens/mypage/game_stats_sheet.h"
#include "screens/mypage/panel_my_page.h"
#include "screens/panel_resources.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "screens/play/popup_pause.h"
#include "screens/result/ctr_result.h"
#include "tests/screens/common/screens_fixture.h"
#include "tests/screens/play/falling_game_about_to_end.h"

#include <string>

namespace quillet::testing {
namespace {

class FinishedGameStatsTest : public ScreensFixture {
protected:
    void Open(std::string_view gameId) {
        UserProgress::Current().SetCurrentGameId(std::string(gameId));
        Load("3_Play");
        ui = CtrUI::instance();
        ASSERT_TRUE(ui);
    }
    HostedGame* Game() {
        auto* selector = ui ? dynamic_cast<GameSelector*>(ui->host.Get()) : nullptr;
        return selector ? selector->CurrentGame() : nullptr;
    }
    void PlayToTheEnd() {
        ASSERT_TRUE(StepUntil([&] { return Game() && Game()->IsGameOver(); }, 400));
        StepFor(2.0f);
    }
    bool ContinueOpen() { return ui && ui->_PopupContinue && ui->_PopupContinue->isOpen(); }

    Ref<CtrUI> ui;
};

TEST_F(FinishedGameStatsTest, EachGameCountsOnceIntoItsOwnStatisticsOnTheScreenItEndsOn) {
    struct Case {
        std::string_view id;
        int score;
        bool endsOnResult;
    };
    const Case cases[] = {
        {GameIds::Bricks2048, 4096, false},
        {GameIds::CountDown, 700, true},
    };
    int played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id));
        StoreFallingGameAboutToEnd(c.id, c.score);
        Open(c.id);
        PlayToTheEnd();
        if (c.endsOnResult) {
            // Over, but the continue offer may still bring it back: not counted yet.
            ASSERT_TRUE(ContinueOpen());
            EXPECT_FALSE(GameStatsStore::Has(c.id));
            ASSERT_TRUE(Click("NoThanksButton"));
            ASSERT_TRUE(WaitForScene("4_Result"));
            StepFor(0.5f);
            EXPECT_EQ(GameData::CountPlay(), ++played);  // the lifetime count as before
        } else {
            EXPECT_FALSE(ContinueOpen());
            StepFor(1.0f);  // the panel staying up counts nothing more
        }
        const GameStats stats = GameStatsStore::Read(c.id);
        EXPECT_EQ(stats.played, 1);
        EXPECT_EQ(stats.best, c.score);
        EXPECT_EQ(stats.Average(), c.score);
        EXPECT_EQ(stats.recent, std::vector<int>{c.score});
    }
    // Each game kept to its own record.
    EXPECT_FALSE(GameStatsStore::Has(GameIds::Move2048));
}

TEST_F(FinishedGameStatsTest, AContinueCountsNothingAndNewGameOverAGameInProgressCountsNothing) {
    UserProgress::Current().SetCoins(250);
    StoreFallingGameAboutToEnd(GameIds::CountDown, 300);
    Open(GameIds::CountDown);
    PlayToTheEnd();
    ASSERT_TRUE(Click("ContinueCoinsButton"));
    StepFor(0.5f);
    ASSERT_FALSE(Game()->IsGameOver());
    EXPECT_FALSE(GameStatsStore::Has(GameIds::CountDown));

    // NEW GAME from the pause over the game going on: it ends unfinished, and a new one starts.
    ui->_PopupPause->Open();
    StepFor(0.5f);
    ui->_PopupPause->Click_Again();
    ASSERT_TRUE(StepUntil([&] { return !Session().isLoadScene && CtrUI::instance(); }, 120));
    StepFor(0.2f);
    EXPECT_FALSE(GameStatsStore::Has(GameIds::CountDown));
    EXPECT_EQ(GameData::CountPlay(), 0);
}

TEST_F(FinishedGameStatsTest, APlayedGameShowsOnTheProfilePagesStatistics) {
    RegisterHomePanels();  // the real profile page
    GameData::SetNickName("Player1");  // no nickname popup over the home screen
    GameStatsStore::Record(GameIds::CountDown, 500);  // an earlier game
    StoreFallingGameAboutToEnd(GameIds::CountDown, 1500);
    Open(GameIds::CountDown);
    PlayToTheEnd();
    ASSERT_TRUE(Click("NoThanksButton"));
    ASSERT_TRUE(WaitForScene("4_Result"));
    StepFor(0.1f);  // the result's sequence has begun
    auto* result = FindObjectOfType<CtrResult>();
    ASSERT_TRUE(result);
    ASSERT_TRUE(StepUntil([&] { return !result->isShow(); }, 600));
    StepFor(0.3f);
    ASSERT_TRUE(Click("HomeButton"));
    ASSERT_TRUE(Session().isLoadScene);
    ASSERT_TRUE(WaitForScene("2_Home", 300));
    StepFor(1.0f);
    ASSERT_TRUE(Click("MyPageButton"));
    StepFor(0.6f);
    ASSERT_TRUE(Click("GameStatsButton"));
    StepFor(0.4f);

    auto* sheet = FindObjectOfType<GameStatsSheet>();
    ASSERT_TRUE(sheet && sheet->isOpen());
    GameStatsRow* row = nullptr;
    for (const GameStatsSheet::Line& line : sheet->lines)
        if (line.gameId == GameIds::CountDown) row = line.row.Get();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textTitle->text, "Count Down");
    EXPECT_EQ(row->textPlayed->text, "2");
    EXPECT_EQ(row->textBest->text, "1,500");
    EXPECT_EQ(row->textAverage->text, "1,000");
    EXPECT_FALSE(row->textNoGames->gameObject().activeSelf());
    // Two bars, the latest (the full height: the best of the ten) picked out; the rest wait.
    ASSERT_EQ(row->bars.size(), GameStats::RecentCount);
    EXPECT_FLOAT_EQ(row->bars[0]->transform().sizeDelta.y, GameStatsRow::ChartHeight / 3);
    EXPECT_FLOAT_EQ(row->bars[1]->transform().sizeDelta.y, GameStatsRow::ChartHeight);
    EXPECT_NE(row->bars[1]->color, row->bars[0]->color);
    EXPECT_FLOAT_EQ(row->bars[2]->transform().sizeDelta.y, GameStatsRow::EmptyBarHeight);

    // A game never played says so.
    for (const GameStatsSheet::Line& line : sheet->lines) {
        if (line.gameId != GameIds::Rings) continue;
        EXPECT_EQ(line.row->textPlayed->text, "0");
        EXPECT_EQ(line.row->textAverage->text, "\u2014");
        EXPECT_TRUE(line.row->textNoGames->gameObject().activeSelf());
    }

    // The back key closes the sheet first, then the page.
    auto* page = FindObjectOfType<PanelMyPage>();
    ASSERT_TRUE(page);
    PressKey("Escape");
    StepFor(0.4f);
    EXPECT_FALSE(sheet->isOpen());
    EXPECT_FALSE(sheet->gameObject().activeSelf());
    EXPECT_TRUE(page->isOpen);
    PressKey("Escape");
    StepFor(0.5f);
    EXPECT_FALSE(page->isOpen);
}

}  // namespace
}  // namespace quillet::testing
