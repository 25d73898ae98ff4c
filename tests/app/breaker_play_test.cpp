// The brick-breaker mode in the real play scene: the play-scene controller shows its counters through
// the mode's port, aiming by pointer fires a volley, and at game over the continue popup shows the
// turn, a coin continue is paid only when the game takes it and clears the lowest rows, and a second
// game over goes straight to the result.
#include "app/app_scenes.h"
#include "app/breaker_play.h"
#include "breaker/block_base.h"
#include "breaker/block_group.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "breaker/saved_breaker_game.h"
#include "core/hosting/game_host.h"
#include "core/hosting/game_selector.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/game_services.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "profile/game_data.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "shell/services/game_manager.h"
#include "tests/screens/common/screens_fixture.h"

namespace quillet::testing {
namespace {

class BreakerPlayTest : public ScreensFixture {
protected:
    void Open() {
        RegisterBreakerPlay();
        Session().playGame = std::string(BreakerPlayGame);
        Load("3_Play");
        game = CtrGame::instance();
        ASSERT_TRUE(game);
        ASSERT_TRUE(StepUntil([&] { return !game->IsLock(); }, 120));
    }
    // A row with only its pickup one slot above the last, then the row step: game over.
    void EndTheGame() {
        CtrBlock* rows = CtrBlock::instance();
        rows->SpwanBlock(breaker::RowSlots - 2, 3);
        BlockGroup* row = rows->blockGroups.back().Get();
        std::vector<BlockBase*> items;
        for (auto& item : row->blockBases) items.push_back(item.Get());
        for (BlockBase* item : items)
            if (!item->isBall) item->Destory();
        rows->NextTurn(breaker::RowStepSeconds);
        ASSERT_TRUE(StepUntil([&] { return game->isGameOver; }, 60));
        Step();
    }
    PopupContinue& Popup() { return *CtrUI::instance()->_PopupContinue.Get(); }
    Text* Named(const char* path) { return world.Find(path) ? world.Find(path)->GetComponent<Text>() : nullptr; }

    CtrGame* game = nullptr;
};

// Mended: NEW GAME over the mode marked the puzzle game played last over, and left the mode's own
// stored game for the reloaded scene to pick up again.
TEST_F(BreakerPlayTest, NewGameEndsTheModesStoredGameAndNoOther) {
    auto puzzle = std::make_shared<GameState2048Bricks>();
    puzzle->SetField(std::vector<int>(40, 0));
    puzzle->SetScore(500);
    UserProgress::Current().SetGameState(UserProgress::Current().CurrentGameId(), puzzle);
    Open();
    ASSERT_TRUE(PlayerPrefs::HasKey(SavedBreakerGame::Key));  // the first turn's start
    CtrUI::instance()->Click_Pause();
    StepFor(0.3f);
    ASSERT_TRUE(Click("PauseAgainButton"));
    EXPECT_FALSE(PlayerPrefs::HasKey(SavedBreakerGame::Key));
    EXPECT_FALSE(puzzle->IsGameOver());
}

TEST_F(BreakerPlayTest, TheModeOffersNoMoveHintSoThePlayScreenShowsNoHintButton) {
    Open();
    Step();
    EXPECT_FALSE(game->OffersMoveHints());
    GameObject* button = world.Find("MoveHintButton");
    EXPECT_TRUE(button == nullptr || !button->activeInHierarchy());
}

// Mended: the leaderboard button over the mode reported the count-down game's best to the puzzles'
// board and showed the puzzles' rank.
TEST_F(BreakerPlayTest, TheLeaderboardButtonReportsTheModesOwnBestToItsOwnBoard) {
    GameData::SetBestScore(5000);
    GameData::SetBestScoreBreaker(777);
    services->games.Initialize();
    Open();
    CtrUI::instance()->ShowLeaderBoard_High_Scores();
    StepFor(0.2f);
    std::optional<LeaderboardScore> own, puzzles;
    services->games.LoadLocalUserScore(GameServices::kHighScoresBreaker, {}, [&](auto score) { own = score; });
    services->games.LoadLocalUserScore(GameServices::kHighScores, {}, [&](auto score) { puzzles = score; });
    StepFor(0.1f);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->value, 777);
    EXPECT_FALSE(puzzles && puzzles->value == 777);
    EXPECT_EQ(GameManager::Instance()->RankOn(GameServices::kHighScoresBreaker), 1);
    CtrUI::instance()->ShowRank();
    EXPECT_EQ(CtrUI::instance()->textRank->text, "#1st");
}

// Hosted by its own host, never by the selector: no arrows lead to it or away from it, and the run
// report names it.
TEST_F(BreakerPlayTest, TheModeHasItsOwnHostAndTheReportNamesIt) {
    Open();
    EXPECT_EQ(FindObjectOfType<GameSelector>(true), nullptr);
    GameHost* host = CtrUI::instance()->host.Get();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->CurrentGame(), game);
    EXPECT_EQ(CollectRunTotals().game, SavedMode::BrickBreaker);
}

// The mode draws its own dark screen: the bar over it offers no theme picker, and its plates and
// their ink keep the mode's colours whatever the puzzle theme is.
TEST_F(BreakerPlayTest, TheBarTakesTheModesColoursAndOffersNoThemePicker) {
    const auto themes = ThemeController::Instance().GetThemes();
    ASSERT_FALSE(themes.empty());
    ThemeController::Instance().SetCurrentTheme(themes.front());
    Open();
    EXPECT_EQ(world.Find("ThemePaletteButton"), nullptr);
    const HudColors own = BreakerHudColors();
    ThemeController::Instance().SetCurrentTheme(themes.back());
    StepFor(0.5f);
    const struct {
        const char* path;
        Color color;
    } parts[] = {
        {"PauseButton", own.plate},
        {"PauseButton/Icon", own.ink},
        {"RankPlate", own.plate},
        {"RankCaption", own.ink},
        {"Rank", own.ink},
    };
    GameObject* bar = world.Find("TopBar");
    ASSERT_TRUE(bar);
    for (const auto& part : parts) {
        GameObject* object = bar->Find(part.path);
        ASSERT_TRUE(object) << part.path;
        const Graphic* graphic = object->GetComponent<Graphic>();
        ASSERT_TRUE(graphic) << part.path;
        EXPECT_EQ(graphic->color, part.color) << part.path;
    }
}

TEST_F(BreakerPlayTest, APressAndReleaseOnTheFieldFiresAndTheTurnCounts) {
    Open();
    EXPECT_EQ(CtrUI::instance()->textTurn->text, "1");
    EXPECT_EQ(Session().playedMode, SavedMode::BrickBreaker);
    GameObject* field = world.Find("Field");
    ASSERT_TRUE(field);
    const Vector2 at = field->transform().WorldMatrix().Apply(field->transform().rect().Center());
    Pointer(InputEvent::Type::Down, at);
    Pointer(InputEvent::Type::Up, at);
    EXPECT_TRUE(game->IsLock());
    ASSERT_TRUE(StepUntil([&] { return !game->IsLock(); }, 60 * 15));
    EXPECT_EQ(game->turnCount, 2);
    EXPECT_EQ(CtrUI::instance()->textTurn->text, "2");
}

TEST_F(BreakerPlayTest, TheContinuePopupShowsTheTurnAndACoinContinueClearsTheLowestRows) {
    UserProgress::Current().SetCoins(100);
    Open();
    for (int slot = 1; slot <= 5; ++slot) CtrBlock::instance()->SpwanBlock(slot, 2);
    EndTheGame();
    ASSERT_TRUE(Popup().isOpen());
    EXPECT_EQ(Popup().textTurn->text, fmt::format("Turn {}", game->turnCount));
    EXPECT_EQ(Session().stars, game->turnCount);

    Popup().Click_Continue_Coins();
    EXPECT_EQ(UserProgress::Current().Coins(), 0);
    ASSERT_TRUE(StepUntil([&] { return !game->IsLock(); }, 120));
    EXPECT_FALSE(Popup().isOpen());
    EXPECT_EQ(CtrBlock::instance()->blockGroups.size(), 2u);

    // The continue is used: the next game over loads the result without the popup, and coins stay.
    UserProgress::Current().SetCoins(100);
    EndTheGame();
    EXPECT_FALSE(Popup().isOpen());
    EXPECT_TRUE(Session().isLoadScene);
    Popup().Click_Continue_Coins();
    EXPECT_EQ(UserProgress::Current().Coins(), 100);
}

}  // namespace
}  // namespace quillet::testing
