// The play screen around a real count-down game: pausing (buttons, back key, lost focus), the music
// choice, the continue popup with its coin and advert paths, and the ways out to home and result.
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "games/countdown/game_controller_countdown.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/common/switch.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/popup_continue.h"
#include "screens/play/popup_pause.h"
#include "profile/data.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "tests/screens/common/screens_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quillet::testing {
namespace {

constexpr int Rows = 8;

class PlayTest : public ScreensFixture {
protected:
    void Open() {
        Load("3_Play");
        ui = CtrUI::instance();
        ASSERT_TRUE(ui);
        game = GameController_CountDown::instance();
        ASSERT_TRUE(game);
    }

    // A stored game one landing from its end: the middle column full but for its top cell, where
    // the falling brick sits; no brick touches another of its number.
    void StoreGameAboutToEnd(int score) {
        auto state = std::make_shared<GameState2048Bricks>();
        std::vector<int> field(static_cast<std::size_t>(5 * Rows), 0);
        for (int y = 0; y < Rows; ++y) field[static_cast<std::size_t>(2 * Rows + y)] = 5 + y % 2;
        field[static_cast<std::size_t>(2 * Rows + Rows - 1)] = 9;
        state->SetField(field);
        state->SetCurrentBrick({2, Rows - 1});
        state->SetNextBrick(3);
        state->SetScore(score);
        UserProgress::Current().SetGameState(GameIds::CountDown, state);
    }

    // Plays the stored game to its end; the continue popup is up.
    void ReachGameOver(int score = 1234) {
        StoreGameAboutToEnd(score);
        Open();
        ASSERT_TRUE(StepUntil([&] { return game->IsGameOver(); }, 400));
        Step();
        ASSERT_TRUE(Continue().isOpen());
    }

    PopupPause& Pause() { return *ui->_PopupPause.Get(); }
    PopupContinue& Continue() { return *ui->_PopupContinue.Get(); }
    bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

    Ref<CtrUI> ui;
    Ref<GameController_CountDown> game;
};

// Mended: a score near the 32-bit limit (a stored game) wrapped to a negative number at the next payment.
TEST_F(PlayTest, AScorePaidPastTheTopStopsThere) {
    Open();
    Session().score = 2147483000;
    ui->AddScore(5000);
    EXPECT_EQ(Session().score, 2147483647);
    // Every number of the count-up lies between the two scores.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        std::string shown = ui->textScore->text;
        std::erase(shown, ',');
        const long long value = std::stoll(shown);
        EXPECT_GE(value, 2147483000);
        EXPECT_LE(value, 2147483647);
    }
    EXPECT_EQ(ui->textScore->text, "2,147,483,647");
}

TEST_F(PlayTest, PausingTwiceLeavesOnePopupAndResumingTwiceChangesNothing) {
    Open();
    ASSERT_TRUE(Click("PauseButton"));
    ui->Click_Pause();
    StepFor(0.3f);
    EXPECT_TRUE(Pause().isOn);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Pause().canvasGroup->alpha, 1.0f);  // faded in on unscaled time

    ASSERT_TRUE(Click("PauseResumeButton"));
    Pause().Close();
    StepFor(0.3f);
    EXPECT_FALSE(Pause().isOn);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Pause().gameObject().activeSelf());
}

// Mended: the vibration switch was built and then hidden, so haptics could never be turned off.
TEST_F(PlayTest, ThePauseShowsTheVibrationSwitchAndATapTurnsHapticsOff) {
    Open();
    ui->Click_Pause();
    StepFor(0.3f);
    ASSERT_TRUE(Pause().switchRow->activeInHierarchy());
    GameObject* knob = Pause().buttonSwitch->stwitchButton.Get();
    EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, Switch::KnobOnX);
    ASSERT_TRUE(Click("Switch"));
    EXPECT_TRUE(GameData::HapticOff());
    StepFor(0.3f);  // on unscaled time: the game is paused
    EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, Switch::KnobOffX);
}

TEST_F(PlayTest, TheBackKeyTogglesThePauseAndALostFocusOrTheBackgroundOpensIt) {
    Open();
    PressKey("Escape");
    EXPECT_TRUE(Pause().isOn);
    PressKey("Escape");
    EXPECT_FALSE(Pause().isOn);
    StepFor(0.3f);

    for (auto type : {InputEvent::Type::Focus, InputEvent::Type::Background}) {
        InputEvent event;
        event.type = type;
        event.value = type == InputEvent::Type::Background;  // focus lost; gone to the background
        event.frame = world.time().frameCount + 1;
        Input::Apply(event);
        Step();
        EXPECT_TRUE(Pause().isOn) << TypeName(type);
        // Coming back does not close it: the player resumes.
        event.value = !event.value;
        Input::Apply(event);
        Step();
        EXPECT_TRUE(Pause().isOn) << TypeName(type);
        Pause().Close();
        StepFor(0.3f);
    }
}

TEST_F(PlayTest, TheMusicArrowsCycleThroughTheNineTracks) {
    GameData::SetBgmCount(8);
    Open();
    ui->Click_Pause();
    Step();
    EXPECT_EQ(Pause().textMusic->text, "Music 9");
    ASSERT_TRUE(Click("MusicRightButton"));
    EXPECT_EQ(GameData::BgmCount(), 0);
    EXPECT_EQ(Pause().textMusic->text, "Music 1");
    ASSERT_TRUE(Click("MusicLeftButton"));
    EXPECT_EQ(GameData::BgmCount(), 8);
    EXPECT_EQ(Pause().textMusic->text, "Music 9");
    for (int i = 0; i < PopupPause::TrackCount; ++i) Pause().Click_Music_Left_Arrow();
    EXPECT_EQ(GameData::BgmCount(), 8);

    // Only the music bar switches the track choice: at 0 the arrows dim and take no touches.
    Slider* music = world.Find("MusicRow")->Find("Bar")->GetComponent<Slider>();
    music->SetValue(0);
    EXPECT_FALSE(Pause().musicGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(Data::VolumeMusic(), 0.0f);
    Slider* sound = world.Find("SoundRow")->Find("Bar")->GetComponent<Slider>();
    sound->SetValue(0);
    music->SetValue(0.5f);
    EXPECT_TRUE(Pause().musicGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(Data::VolumeEffect(), 0.0f);
}

TEST_F(PlayTest, AgainEndsTheGameOnTheFieldAndStartsANewOne) {
    StoreGameAboutToEnd(700);
    Open();
    EXPECT_EQ(Session().score, 700);  // the stored game was restored
    ui->Click_Pause();
    ASSERT_TRUE(Click("PauseAgainButton"));
    EXPECT_TRUE(game->State()->IsGameOver());
    // The clock runs while the scene loads again, though the pause popup is still up; the ended game
    // takes no input.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(game->AcceptsInput());
    ASSERT_TRUE(StepUntil([&] { return !Session().isLoadScene; }));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    game = GameController_CountDown::instance();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(Session().score, 0);
}

TEST_F(PlayTest, PauseHomeLeavesAGameInProgressForTheHomeScreen) {
    Open();
    ui->Click_Pause();
    ASSERT_TRUE(Click("PauseHomeButton"));
    ASSERT_TRUE(WaitForScene("2_Home"));
    ASSERT_TRUE(StepUntil([&] { return !Session().isLoadScene; }));
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the pause popup's hold went with the play scene
}

TEST_F(PlayTest, GameOverOpensTheContinuePopupWithTheStarsAndTheScoreCountUp) {
    UserProgress::Current().SetCoins(150);
    ReachGameOver(2500);
    EXPECT_EQ(Continue().textTurn->text, "Stars " + std::to_string(UserProgress::Current().Stars()));
    EXPECT_EQ(Session().stars, UserProgress::Current().Stars());
    EXPECT_TRUE(Shown(Continue().buttonContinueCoins));
    EXPECT_EQ(Continue().textCoinsOwned->text, "150");
    EXPECT_EQ(Continue().btnNoThanks->transform().localScale.x, 0.0f);
    StepFor(0.6f);
    EXPECT_EQ(Continue().textScore->text, "2,500");
    EXPECT_EQ(Continue().btnNoThanks->transform().localScale.x, 0.0f);  // no thanks waits a second
    StepFor(1.4f);
    EXPECT_NEAR(Continue().btnNoThanks->transform().localScale.x, 1.0f, 1e-3f);

    // No pause over the continue offer, by any way.
    PressKey("Escape");
    ui->Click_Pause();
    EXPECT_FALSE(Pause().isOn);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PlayTest, NinetyNineCoinsHideTheCoinsButtonAndAPressGoesToTheAdvert) {
    UserProgress::Current().SetCoins(99);
    ReachGameOver();
    EXPECT_FALSE(Shown(Continue().buttonContinueCoins));
    EXPECT_FALSE(Shown(Continue().buttonContinueAds));  // no advert loaded yet
    Continue().Click_Continue_Coins();
    EXPECT_TRUE(Continue().isClick);
    EXPECT_EQ(UserProgress::Current().Coins(), 99);
    EXPECT_TRUE(game->IsGameOver());

    // Once an advert is ready, the same press shows it.
    AdsReady();
    Continue().Click_Continue_Coins();
    EXPECT_TRUE(services->ads.IsShowing());
    EXPECT_TRUE(Continue().isContinuing());
}

TEST_F(PlayTest, AHundredCoinsBuyOneContinueAndBothButtonsLockMeanwhile) {
    UserProgress::Current().SetCoins(200);
    AdsReady();
    ReachGameOver();
    StepFor(1.2f);  // the advert re-check is done
    ASSERT_TRUE(Shown(Continue().buttonContinueAds));
    ASSERT_TRUE(Click("ContinueCoinsButton"));
    EXPECT_EQ(UserProgress::Current().Coins(), 100);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_FALSE(Continue().buttonContinueAds->GetComponent<Button>()->interactable());
    // A second press on either button, while the popup fades out, buys nothing.
    Click("ContinueCoinsButton");
    Click("ContinueAdButton");
    EXPECT_EQ(UserProgress::Current().Coins(), 100);
    EXPECT_FALSE(services->ads.IsShowing());
    StepFor(0.3f);
    EXPECT_FALSE(Continue().isOpen());
    EXPECT_FALSE(Continue().gameObject().activeSelf());
    EXPECT_EQ(GameManager::Instance()->continue_no, 1);
}

// Mended: "no thanks" still worked while the popup faded out after a continue, and took the game
// that went on to the result; the next Play restored it and the profile counted it again.
TEST_F(PlayTest, AfterAContinueTheClosingPopupTakesNoPressAndTheResultWaitsForAGameThatIsOver) {
    UserProgress::Current().SetCoins(100);
    ReachGameOver();
    StepFor(2.0f);  // "no thanks" is up
    ASSERT_TRUE(Click("ContinueCoinsButton"));
    ASSERT_FALSE(game->IsGameOver());
    EXPECT_TRUE(Continue().isClosing());
    EXPECT_FALSE(Continue().canvasGroup->blocksRaycasts);
    Click("NoThanksButton");
    Step();
    EXPECT_FALSE(Session().isLoadScene);
    // Not through a press either: the result is for a game that is over.
    Continue().Click_NoThanks();
    EXPECT_FALSE(Session().isLoadScene);
    EXPECT_EQ(world.scenes().activeSceneName(), "3_Play");
}

TEST_F(PlayTest, ASkippedAdvertKeepsTheOfferAndAWatchedOneContinues) {
    AdsReady();
    ReachGameOver();
    ASSERT_TRUE(Shown(Continue().buttonContinueAds));
    ASSERT_TRUE(Click("ContinueAdButton"));
    ASSERT_TRUE(services->ads.IsShowing());
    services->ads.CloseCard();
    Step();
    EXPECT_TRUE(Continue().isOpen());
    EXPECT_FALSE(Continue().isContinuing());
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_TRUE(Continue().buttonContinueAds->GetComponent<Button>()->interactable());

    StepFor(0.6f);
    ASSERT_TRUE(Click("ContinueAdButton"));
    ASSERT_TRUE(StepUntil([&] { return !game->IsGameOver(); }, 400));
    StepFor(0.3f);
    EXPECT_FALSE(Continue().isOpen());
}

TEST_F(PlayTest, NoThanksTakesTheStarsAgainAndGoesToTheResult) {
    ReachGameOver(900);
    StepFor(2.0f);
    UserProgress::Current().SetStars(7);  // an award that arrived after the popup opened
    ASSERT_TRUE(Click("NoThanksButton"));
    EXPECT_EQ(Session().stars, 7);
    ASSERT_TRUE(WaitForScene("4_Result"));
    EXPECT_EQ(Session().score, 900);
}

TEST_F(PlayTest, HomeFromAGameThatIsOverGoesThroughTheResult) {
    ReachGameOver();
    UserProgress::Current().SetStars(4);
    Pause().Click_Home();
    EXPECT_EQ(Session().stars, 4);
    ASSERT_TRUE(WaitForScene("4_Result"));
}

}  // namespace
}  // namespace quillet::testing

namespace quillet::testing {
namespace {

// Which rows the continue popup shows for the tokens the player has and whether an advert is ready.
struct ContinueLayoutCase {
    int tokens;
    bool advert;
    std::vector<std::string> rows;  // shown under the offer, top to bottom
};

class ContinueLayout : public PlayTest, public ::testing::WithParamInterface<ContinueLayoutCase> {
protected:
    // The shown object `name` inside the continue popup; null when there is none.
    GameObject* Part(const std::string& name) { return FindShown(Continue().gameObject(), name); }
    Rect PartRect(const std::string& name) {
        GameObject* part = Part(name);
        return part ? CanvasRectOf(*part) : Rect{};
    }
    static GameObject* FindShown(GameObject& under, const std::string& name) {
        for (std::size_t i = 0; i < under.childCount(); ++i) {
            GameObject& child = *under.GetChild(i);
            if (!child.activeInHierarchy()) continue;
            if (child.name() == name) return &child;
            if (GameObject* found = FindShown(child, name)) return found;
        }
        return nullptr;
    }
};

// Mended: with too few tokens the popup drew "100 tokens or a video buy a continue" over the "TOKENS"
// line, above an empty area; without an advert the advert button's place stayed empty.
TEST_P(ContinueLayout, ShowsItsRowsInOrderOnTheSheetOverlappingNothingWithNoEmptyArea) {
    const ContinueLayoutCase& layout = GetParam();
    UserProgress::Current().SetCoins(layout.tokens);
    if (layout.advert)
        AdsReady();
    else
        services->ads.SetFillRate(0);
    ReachGameOver();
    StepFor(2.5f);  // the advert re-check is over and "no thanks" has scaled in

    const std::vector<std::string> all = {"ContinueCoinsButton", "CoinsOwned", "ContinueAdButton", "NoContinueHint",
                                          "NoThanksButton"};
    for (const std::string& row : all) {
        const bool expected = std::find(layout.rows.begin(), layout.rows.end(), row) != layout.rows.end();
        EXPECT_EQ(Part(row) != nullptr, expected) << row;
    }
    const Rect sheet = PartRect("ContinueBox");  // the sheet's body, inside its soft edge
    std::vector<std::string> drawn = {"Title", "Stars", "ScoreCaption", "Score", "Offer"};
    drawn.insert(drawn.end(), layout.rows.begin(), layout.rows.end());
    float above = sheet.y + sheet.height;  // the lower edge of the row above
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i]);
        const Rect rect = PartRect(drawn[i]);
        ASSERT_GT(rect.width, 0);
        EXPECT_TRUE(Inside(rect, sheet));
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(rect, PartRect(drawn[j]))) << "over " << drawn[j];
        // Top to bottom, with no gap a missing row would leave (the sheet's own margin above the title).
        EXPECT_LT(rect.y + rect.height, above + 1);
        EXPECT_LT(above - (rect.y + rect.height), i == 0 ? 130.0f : 90.0f);
        above = rect.y;
    }
    EXPECT_LT(above - sheet.y, 120.0f);  // the sheet ends under the last row
}

INSTANTIATE_TEST_SUITE_P(
    EveryOffer, ContinueLayout,
    ::testing::Values(
        ContinueLayoutCase{200, true, {"ContinueCoinsButton", "CoinsOwned", "ContinueAdButton", "NoThanksButton"}},
        ContinueLayoutCase{200, false, {"ContinueCoinsButton", "CoinsOwned", "NoThanksButton"}},
        ContinueLayoutCase{50, true, {"CoinsOwned", "ContinueAdButton", "NoThanksButton"}},
        ContinueLayoutCase{50, false, {"CoinsOwned", "NoContinueHint", "NoThanksButton"}},
        ContinueLayoutCase{0, false, {"CoinsOwned", "NoContinueHint", "NoThanksButton"}}),
    [](const ::testing::TestParamInfo<ContinueLayoutCase>& info) {
        return "Tokens" + std::to_string(info.param.tokens) + (info.param.advert ? "WithAdvert" : "WithoutAdvert");
    });

}  // namespace
}  // namespace quillet::testing
