// The play scene hosting the selector's real games through the hosted-game contract: a game that ends
// on the selector's panel never reaches the continue popup or the result, a continue the game refuses
// takes nothing, a switch re-binds what the screen follows, a locked game stays frozen and deaf under
// every menu, and the menus that cover the game shrink it.
#include "core/bricks/base_game_controller.h"
#include "core/hosting/game_selector.h"
#include "core/hosting/pause_reasons.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "profile/game_data.h"
#include "tests/screens/common/screens_fixture.h"

#include <memory>

namespace quillet::testing {
namespace {

constexpr int Rows = 8;

class PlayHostingTest : public ScreensFixture {
protected:
    void Open(std::string_view gameId) {
        UserProgress::Current().SetCurrentGameId(std::string(gameId));
        Load("3_Play");
        ui = CtrUI::instance();
        ASSERT_TRUE(ui);
        selector = dynamic_cast<GameSelector*>(ui->host.Get());
        ASSERT_TRUE(selector);
    }

    // A stored falling game of `id` with `score`: the middle column full of bricks that touch no equal
    // neighbour, the falling brick in its top cell, so the next landing ends the game.
    static void StoreGameAboutToEnd(std::string_view id, int score) {
        auto state = std::make_shared<GameState2048Bricks>();
        std::vector<int> field(static_cast<std::size_t>(5 * Rows), 0);
        for (int y = 0; y < Rows - 1; ++y) field[static_cast<std::size_t>(2 * Rows + y)] = y % 2 == 0 ? 2 : 4;
        field[static_cast<std::size_t>(2 * Rows + Rows - 1)] = 16;
        state->SetField(field);
        state->SetCurrentBrick({2, Rows - 1});
        state->SetNextBrick(8);
        state->SetScore(score);
        UserProgress::Current().SetGameState(std::string(id), state);
    }

    HostedGame* Game() { return selector->CurrentGame(); }
    FallingGameController* Falling() { return dynamic_cast<FallingGameController*>(Game()); }
    PopupContinue& Continue() { return *ui->_PopupContinue.Get(); }
    bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
    std::string FieldState() { return selector->gameParent->GetComponent<Animator>()->currentState(); }
    Text* ScoreOf(HostedGame& game) {
        GameObject* value = game.gameObject().Find("Board/Hud/Score/Value");
        return value ? value->GetComponent<Text>() : nullptr;
    }
    Toggle& Palette() { return *world.Find("ThemePaletteButton")->GetComponent<Toggle>(); }

    Ref<CtrUI> ui;
    GameSelector* selector = nullptr;
};

TEST_F(PlayHostingTest, AFamilyGameOverEndsOnTheSelectorsPanelNeverOnTheContinuePopupOrTheResult) {
    GameData::SetBestScore(50);
    UserProgress::Current().SetStars(3);
    StoreGameAboutToEnd(GameIds::Bricks2048, 4096);
    Open(GameIds::Bricks2048);
    Session().score = 0;
    ASSERT_TRUE(StepUntil([&] { return Game()->IsGameOver(); }, 400));
    StepFor(3.0f);
    EXPECT_TRUE(Shown(selector->gameOver));
    EXPECT_EQ(selector->gameOverScore->text, "4,096");
    EXPECT_FALSE(Continue().isOpen());
    EXPECT_FALSE(Continue().gameObject().activeSelf());
    EXPECT_EQ(world.scenes().activeSceneName(), "3_Play");
    EXPECT_FALSE(Session().isLoadScene);
    // Nothing of this game reaches the session, the best score or the stars.
    EXPECT_EQ(Session().score, 0);
    EXPECT_EQ(Session().stars, 0);
    EXPECT_EQ(GameData::BestScore(), 50);
    EXPECT_EQ(UserProgress::Current().Stars(), 3);

    // PLAY AGAIN starts that game anew.
    ASSERT_TRUE(Click("GameOverRestartButton"));
    ASSERT_TRUE(StepUntil([&] { return !Session().isLoadScene && CtrUI::instance(); }, 120));
    StepFor(0.1f);
    ui = CtrUI::instance();
    selector = dynamic_cast<GameSelector*>(ui->host.Get());
    ASSERT_TRUE(selector && Game());
    EXPECT_EQ(Game()->GameId(), GameIds::Bricks2048);
    EXPECT_FALSE(Game()->IsGameOver());
    EXPECT_FALSE(Shown(selector->gameOver));
}

TEST_F(PlayHostingTest, AContinueRefusedByTheGameTakesNoCoins) {
    UserProgress::Current().SetCoins(500);
    AdsReady();
    StoreGameAboutToEnd(GameIds::Bricks2048, 10);
    Open(GameIds::Bricks2048);
    ASSERT_TRUE(StepUntil([&] { return Game()->IsGameOver(); }, 400));
    ASSERT_FALSE(Game()->CanContinue());
    // Even opened over it by hand, the popup offers nothing and sells nothing.
    ui->Click_Continue();
    StepFor(1.2f);
    EXPECT_FALSE(Shown(Continue().buttonContinueCoins));
    EXPECT_FALSE(Shown(Continue().buttonContinueAds));
    Continue().Click_Continue_Coins();
    Continue().Click_Continue();
    Step();
    EXPECT_EQ(UserProgress::Current().Coins(), 500);
    EXPECT_FALSE(services->ads.IsShowing());
    EXPECT_TRUE(Game()->IsGameOver());
}

TEST_F(PlayHostingTest, ASwitchRebindsTheGameItsScoreAndItsGameOver) {
    StoreGameAboutToEnd(GameIds::Bricks2048, 512);
    Open(GameIds::CountDown);
    HostedGame* countDown = Game();
    ASSERT_TRUE(countDown);
    EXPECT_EQ(ui->game.Get(), countDown);
    selector->NextGame();
    Step();
    HostedGame* bricks = Game();
    ASSERT_TRUE(bricks && bricks != countDown);
    EXPECT_EQ(bricks->GameId(), GameIds::Bricks2048);
    EXPECT_EQ(ui->game.Get(), bricks);
    ASSERT_TRUE(ui->textScore);
    EXPECT_EQ(ui->textScore.Get(), ScoreOf(*bricks));
    EXPECT_EQ(ui->textScore->text, "512");
    // The new game's end is the one heard: its panel, not the popup.
    ASSERT_TRUE(StepUntil([&] { return bricks->IsGameOver(); }, 400));
    Step();
    EXPECT_TRUE(Shown(selector->gameOver));
    EXPECT_FALSE(Continue().isOpen());
}

TEST_F(PlayHostingTest, ALockedGameStaysFrozenAndDeafUnderAndAfterTheThemePicker) {
    StoreGameAboutToEnd(GameIds::Move2048, 64);
    Open(GameIds::Bricks2048);
    selector->NextGame();  // 2048Move: 150 coins, not bought
    StepFor(0.5f);
    auto* locked = Falling();
    ASSERT_TRUE(locked);
    ASSERT_EQ(locked->GameId(), GameIds::Move2048);
    ASSERT_TRUE(locked->IsFrozen());
    // Only looked at: Play from home still lands on the game played last.
    EXPECT_EQ(UserProgress::Current().CurrentGameId(), GameIds::Bricks2048);
    // Its own counters, not the last game's.
    EXPECT_EQ(ScoreOf(*locked)->text, "64");

    const Vector2Int start = locked->CurrentBrick();
    for (const char* key : {"Left", "Right", "Down"}) PressKey(key);
    StepFor(3.0f);
    EXPECT_EQ(locked->CurrentBrick(), start);

    Palette().SetIsOn(true);
    StepFor(0.5f);
    EXPECT_TRUE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Small");
    Palette().SetIsOn(false);
    StepFor(0.5f);
    EXPECT_FALSE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Middle");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (const char* key : {"Left", "Right", "Down"}) PressKey(key);
    StepFor(3.0f);
    EXPECT_EQ(locked->CurrentBrick(), start);
    EXPECT_FALSE(locked->IsGameOver());

    // The arrows still work from a locked game.
    PressKey("]");
    Step();
    ASSERT_TRUE(Game());
    EXPECT_EQ(Game()->GameId(), GameIds::Up2048);
}

TEST_F(PlayHostingTest, TheThemePickerShrinksAPlayingGameAndBringsItBack) {
    Open(GameIds::CountDown);
    auto* game = Falling();
    ASSERT_TRUE(game);
    Palette().SetIsOn(true);
    StepFor(0.5f);
    EXPECT_TRUE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Small");
    EXPECT_FALSE(Shown(selector->restartButton));
    EXPECT_FALSE(game->AcceptsInput());
    Palette().SetIsOn(false);
    StepFor(0.5f);
    EXPECT_FALSE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Big");
    EXPECT_TRUE(Shown(selector->restartButton));
    EXPECT_TRUE(game->AcceptsInput());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace quillet::testing
