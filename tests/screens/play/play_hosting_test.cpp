// The play scene hosting the selector's real games through the hosted-game contract: a game that ends
// on the selector's panel never reaches the continue popup or the result, a continue the game refuses
// takes nothing, a switch re-binds what the screen follows, a locked game stays frozen and deaf under
// every menu, and the menus that cover the game shrink it.
#include "core/bricks/base_game_controller.h"
#include "core/hosting/game_preset.h"
#include "core/hosting/game_selector.h"
#include "core/contract/pause_reasons.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "screens/play/popup_pause.h"
#include "profile/game_data.h"
#include "tests/screens/common/screen_rects.h"
#include "tests/screens/common/screens_fixture.h"
#include "tests/screens/play/falling_game_about_to_end.h"

#include <fmt/format.h>

#include <memory>

namespace quillet::testing {
namespace {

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
    bool PaletteShown() { return world.Find("ThemePaletteButton") != nullptr; }

    // `]` shows the next game, `id`.
    void ExpectNextKeyShows(std::string_view id) {
        PressKey("]");
        Step();
        ASSERT_TRUE(Game());
        EXPECT_EQ(Game()->GameId(), id);
    }

    // Every way a player switches games: the keys, and a press on each arrow where it is drawn.
    void TryEveryWayOfSwitching() {
        for (const char* key : {"]", "[", "PageUp", "PageDown"}) {
            PressKey(key);
            Step();
        }
        for (const char* arrow : {"NextGameButton", "PreviousGameButton"}) {
            Click(arrow);
            Step();
        }
    }

    // The count-down game played to its end, the continue popup up with "no thanks" shown, and every
    // way of switching tried over it.
    void SwitchUnderTheContinuePopup() {
        StoreFallingGameAboutToEnd(GameIds::CountDown, 700);
        Open(GameIds::CountDown);
        ASSERT_TRUE(StepUntil([&] { return Game()->IsGameOver(); }, 400));
        StepFor(2.0f);
        ASSERT_TRUE(Continue().isOpen());
        over = Game();
        TryEveryWayOfSwitching();
        EXPECT_EQ(Game(), over.Get());
        EXPECT_EQ(ui->game.Get(), over.Get());
        EXPECT_EQ(Continue().game.Get(), over.Get());
        EXPECT_TRUE(Continue().isOpen());
    }

    Ref<CtrUI> ui;
    GameSelector* selector = nullptr;
    Ref<HostedGame> over;
};

// Mended: with the continue popup up, `]`, `[`, Page Up and Page Down still switched games under it;
// the popup then asked the new game, which was not over, and none of its answers did anything.
TEST_F(PlayHostingTest, NothingSwitchesTheGameUnderTheContinuePopupAndNoThanksStillLeadsToTheResult) {
    SwitchUnderTheContinuePopup();
    ASSERT_TRUE(Click("NoThanksButton"));
    EXPECT_TRUE(WaitForScene("4_Result"));
    EXPECT_EQ(Session().score, 700);
}

TEST_F(PlayHostingTest, NothingSwitchesTheGameUnderTheContinuePopupAndATokenContinueStillWorks) {
    UserProgress::Current().SetCoins(250);
    SwitchUnderTheContinuePopup();
    ASSERT_TRUE(Click("ContinueCoinsButton"));
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->IsGameOver());
    EXPECT_EQ(UserProgress::Current().Coins(), 150);
    StepFor(0.3f);
    EXPECT_FALSE(Continue().isOpen());
    // With the popup gone, the keys switch again.
    ExpectNextKeyShows(GameIds::Bricks2048);
}

TEST_F(PlayHostingTest, NothingSwitchesTheGameUnderThePausePopupOrTheThemePicker) {
    Open(GameIds::CountDown);
    HostedGame* shown = Game();
    ASSERT_TRUE(Click("PauseButton"));
    StepFor(0.3f);
    TryEveryWayOfSwitching();
    EXPECT_EQ(Game(), shown);
    ui->_PopupPause->Close();
    StepFor(0.3f);
    ASSERT_TRUE(Click("ThemePaletteButton"));
    StepFor(0.3f);
    ASSERT_EQ(PauseReasons::HeldCount(PauseReason::ThemePicker), 1);
    TryEveryWayOfSwitching();
    EXPECT_EQ(Game(), shown);
}

// Mended: on 2048Move the column under the finger took the click, so its swipe controller never saw a
// tap and only the Down key dropped the brick.
TEST_F(PlayHostingTest, ATapOnAColumnDropsTheBrickInEveryFallingGameByMouseAndByFinger) {
    struct Touch {
        const char* name;
        int pointerId;
        float wobble;  // a finger moves a little between landing and lifting
    };
    const Touch touches[] = {{"mouse", 0, 0}, {"finger", 1, 6}};
    for (std::string_view id : {GameIds::CountDown, GameIds::Bricks2048, GameIds::Move2048, GameIds::Up2048})
        UserProgress::Current().OnItemPurchased(std::string(id));
    Open(GameIds::CountDown);
    for (std::string_view id : {GameIds::CountDown, GameIds::Bricks2048, GameIds::Move2048, GameIds::Up2048}) {
        if (id != GameIds::CountDown) {
            selector->NextGame();
            Step();
        }
        for (const Touch& touch : touches) {
            SCOPED_TRACE(std::string(id) + " by " + touch.name);
            FallingGameController* game = Falling();
            ASSERT_TRUE(game && game->GameId() == id);
            ASSERT_TRUE(StepUntil([&] { return !game->IsFalling() && !game->IsAnimating(); }, 600));
            ASSERT_TRUE(game->columnsParent && game->columnsParent->childCount() > 1);
            GameObject* column = game->columnsParent->GetChild(1);
            const Vector2 at = CanvasRectOf(*column).Center();
            Pointer(InputEvent::Type::Down, at, touch.pointerId);
            Pointer(InputEvent::Type::Move, {at.x + touch.wobble, at.y}, touch.pointerId);
            Pointer(InputEvent::Type::Up, {at.x + touch.wobble, at.y}, touch.pointerId);
            EXPECT_TRUE(StepUntil([&] { return game->IsFalling(); }, 3));
        }
    }
}

// Mended: a locked game is never the game played last, and the theme list follows that game: picking a
// theme on locked 2048Move stored it in 2048Bricks.
TEST_F(PlayHostingTest, ALockedGameOffersNoThemePickerAndEveryPlayableGameOffersItsOwnThemes) {
    UserProgress::Current().SetCoins(150);
    Open(GameIds::Bricks2048);
    ASSERT_TRUE(PaletteShown());
    EXPECT_EQ(ThemeController::Instance().currentGameId(), GameIds::Bricks2048);
    const auto storedBefore = UserProgress::Current().GetGameState<GameState>(GameIds::Bricks2048)->ThemeId();

    selector->NextGame();  // 2048Move: 150 tokens
    StepFor(0.3f);
    ASSERT_TRUE(Game()->IsFrozen());
    EXPECT_FALSE(PaletteShown());
    EXPECT_FALSE(Click("ThemePaletteButton"));
    EXPECT_EQ(PauseReasons::HeldCount(PauseReason::ThemePicker), 0);
    EXPECT_EQ(UserProgress::Current().GetGameState<GameState>(GameIds::Bricks2048)->ThemeId(), storedBefore);

    // Unlocked, the same game offers the picker again, with its own list.
    ASSERT_TRUE(Click("UnlockBuyButton"));
    StepFor(0.3f);
    ASSERT_FALSE(Game()->IsFrozen());
    EXPECT_TRUE(PaletteShown());
    EXPECT_EQ(ThemeController::Instance().currentGameId(), GameIds::Move2048);
}

// Mended: the puzzle tokens showed nowhere but in the continue popup, so a player facing a lock could
// not see what they had.
TEST_F(PlayHostingTest, TheTokenBalanceShowsInTheTopBarOverEveryGameClearOfTheOtherControls) {
    UserProgress::Current().SetCoins(120);
    Open(GameIds::Bricks2048);
    GameObject* tokens = world.Find("TokensValue");
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->GetComponent<Text>()->text, "120");
    selector->NextGame();  // the lock of 2048Move, priced in tokens
    StepFor(0.3f);
    ASSERT_TRUE(Game()->IsFrozen());
    ASSERT_TRUE(world.Find("TokensValue"));
    UserProgress::Current().SetCoins(1500);
    EXPECT_EQ(tokens->GetComponent<Text>()->text, "1,500");

    selector->PreviousGame();  // a playable game: every control of the bar is up
    StepFor(0.3f);
    const Rect pill = RectOf("Tokens");
    ASSERT_GT(pill.width, 0);
    EXPECT_TRUE(Inside(pill, RectOf("TopBar")));
    for (const char* other : {"PauseButton", "ThemePaletteButton", "RestartButton", "GameDots", "RankPlate"}) {
        SCOPED_TRACE(other);
        const Rect rect = RectOf(other);
        ASSERT_GT(rect.width, 0);
        EXPECT_FALSE(Overlap(pill, rect));
    }
}


TEST_F(PlayHostingTest, AFamilyGameOverEndsOnTheSelectorsPanelNeverOnTheContinuePopupOrTheResult) {
    GameData::SetBestScore(50);
    UserProgress::Current().SetStars(3);
    StoreFallingGameAboutToEnd(GameIds::Bricks2048, 4096);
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
    StoreFallingGameAboutToEnd(GameIds::Bricks2048, 10);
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
    StoreFallingGameAboutToEnd(GameIds::Bricks2048, 512);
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

TEST_F(PlayHostingTest, ALockedGameStaysFrozenAndDeafUnderAndAfterThePausePopup) {
    StoreFallingGameAboutToEnd(GameIds::Move2048, 64);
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

    // A locked game offers no theme picker; the pause popup covers it as the picker covers a game.
    ASSERT_TRUE(Click("PauseButton"));
    StepFor(0.5f);
    EXPECT_TRUE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Small");
    ui->_PopupPause->Close();
    StepFor(0.5f);
    EXPECT_FALSE(selector->IsMinimized());
    EXPECT_EQ(FieldState(), "Middle");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (const char* key : {"Left", "Right", "Down"}) PressKey(key);
    StepFor(3.0f);
    EXPECT_EQ(locked->CurrentBrick(), start);
    EXPECT_FALSE(locked->IsGameOver());

    // The arrows still work from a locked game.
    ExpectNextKeyShows(GameIds::Up2048);
}

// NEW GAME over a locked game starts nothing of its own and must not end the stored game of the game
// played last (a locked game is never played last, so that game is still the one Play resumes).
TEST_F(PlayHostingTest, NewGameOverALockedGameKeepsTheStoredGameOfTheGamePlayedLast) {
    StoreFallingGameAboutToEnd(GameIds::Bricks2048, 512);
    Open(GameIds::Bricks2048);
    selector->NextGame();  // 2048Move: locked
    StepFor(0.5f);
    ASSERT_TRUE(Falling()->IsFrozen());
    ASSERT_TRUE(Click("PauseButton"));
    StepFor(0.5f);
    ASSERT_TRUE(Click("PauseAgainButton"));
    const auto stored = UserProgress::Current().GetGameState<GameState>(GameIds::Bricks2048);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->IsGameOver());
    EXPECT_EQ(stored->Score(), 512);
}

// NEW GAME over a playable game ends that game's own stored game.
TEST_F(PlayHostingTest, NewGameOverAPlayableGameEndsItsOwnStoredGame) {
    StoreFallingGameAboutToEnd(GameIds::Bricks2048, 512);
    Open(GameIds::Bricks2048);
    StepFor(0.5f);
    ASSERT_TRUE(Click("PauseButton"));
    StepFor(0.5f);
    ASSERT_TRUE(Click("PauseAgainButton"));
    const auto stored = UserProgress::Current().GetGameState<GameState>(GameIds::Bricks2048);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsGameOver());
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

// A game shrunk for a lock or a menu is its board made smaller on its own screen: the backdrop still
// covers the whole canvas, so no box with edges stands in for the game.
TEST_F(PlayHostingTest, AShrunkGameKeepsItsBackdropOverTheWholeScreen) {
    const auto width = [](const GameObject& object) {
        const auto corners = object.transform().GetWorldCorners();
        return corners[2].x - corners[0].x;
    };
    const auto expectBackdropCovers = [this](const char* view) {
        const GameObject* backdrop = Game()->backdrop.Get();
        ASSERT_TRUE(backdrop) << view;
        const auto corners = backdrop->transform().GetWorldCorners();
        const Rect canvas = world.canvasRect;
        EXPECT_NEAR(corners[0].x, canvas.x, 1) << view;
        EXPECT_NEAR(corners[0].y, canvas.y, 1) << view;
        EXPECT_NEAR(corners[2].x, canvas.x + canvas.width, 1) << view;
        EXPECT_NEAR(corners[2].y, canvas.y + canvas.height, 1) << view;
    };
    Open(GameIds::CountDown);
    const float playedWidth = width(*Game()->gameObject().Find("Board"));
    Palette().SetIsOn(true);  // the theme picker: the smallest size
    StepFor(0.5f);
    ASSERT_EQ(FieldState(), "Small");
    expectBackdropCovers("under the theme picker");
    EXPECT_LT(width(*Game()->gameObject().Find("Board")), playedWidth * 0.7f);
    Palette().SetIsOn(false);
    StepFor(0.5f);
    expectBackdropCovers("played");

    ExpectNextKeyShows(GameIds::Bricks2048);
    ExpectNextKeyShows(GameIds::Move2048);  // locked: the middle size
    StepFor(0.5f);
    ASSERT_EQ(FieldState(), "Middle");
    expectBackdropCovers("locked");
    EXPECT_LT(width(*Game()->gameObject().Find("Board")), playedWidth * 0.85f);
}

// Every locked game, in a tall and in a wide window: its store card lies on the screen under the
// game's field, and the card's rows (the price, the one button or the spinner shown, the tokens
// owned) keep apart.
TEST_F(PlayHostingTest, ALockedGamesStoreCardStandsClearOfItsPreviewAndItsRowsKeepApart) {
    for (const Vector2Int output : {Vector2Int{1080, 1920}, Vector2Int{1920, 1080}})
        for (const GamePreset& preset : LoadGamePresets()) {
            if (!preset.IsLocked()) continue;
            const std::string view = fmt::format("{} at {}x{}", preset.name, output.x, output.y);
            Canvas::Fit(world, output);
            Open(preset.name);
            StepFor(0.5f);
            GameObject* card = world.Find("GameUnlockCard");
            ASSERT_TRUE(card && card->activeInHierarchy()) << view;
            const Rect cardRect = WorldRect(*card), canvas = world.canvasRect;
            EXPECT_GE(cardRect.x, canvas.x) << view;
            EXPECT_GE(cardRect.y, canvas.y) << view;
            EXPECT_LE(cardRect.x + cardRect.width, canvas.x + canvas.width) << view;
            const GameObject* field = Game()->gameObject().Find("Board/FieldFrame");
            ASSERT_TRUE(field) << view;
            EXPECT_FALSE(Overlap(cardRect, WorldRect(*field))) << view << ": the card covers the field";

            std::vector<const GameObject*> rows{card->Find("GamePrice"), card->Find("TokensOwned")};
            for (const char* button : {"UnlockBuyButton", "UnlockWatchButton", "UnlockCoinsButton", "Loading"})
                if (const GameObject* shown = card->Find(std::string("GameUnlock/") + button); shown && shown->activeSelf())
                    rows.push_back(shown);
            ASSERT_EQ(rows.size(), 3u) << view << ": one unlock button or the spinner is shown";
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (std::size_t j = i + 1; j < rows.size(); ++j)
                    EXPECT_FALSE(Overlap(WorldRect(*rows[i]), WorldRect(*rows[j])))
                        << view << ": " << rows[i]->name() << " and " << rows[j]->name();
        }
}

}  // namespace
}  // namespace quillet::testing
