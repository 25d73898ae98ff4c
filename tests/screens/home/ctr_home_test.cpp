// The home screen driven as a player drives it: the play button and its interstitial, the start
// panel's resume offer and its halving, the settings sheet, the panels and the back key.
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/state/user_progress.h"
#include "platform/engine/resources.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/panel_base.h"
#include "screens/common/switch.h"
#include "screens/currency/coin_gem.h"
#include "screens/overlay/currency_access.h"
#include "screens/home/ctr_home.h"
#include "screens/home/my_info.h"
#include "screens/home/panel_start.h"
#include "screens/mypage/panel_my_page.h"
#include "screens/mypage/panel_nick_name.h"
#include "screens/panel_resources.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/overlay/popup_base.h"
#include "shell/ads/placement_id.h"
#include "profile/game_data.h"
#include "shell/services/game_manager.h"
#include "tests/screens/common/screens_fixture.h"

namespace quillet::testing {
namespace {

// Popups the home screen makes from resources; a test switches each on, otherwise the resource
// builds nothing (as if the popup did not exist).
struct TestPopups {
    static inline bool exitPopup = false;
    static inline bool namePopup = false;
    static inline int built = 0;

    static GameObject* Build(GameObject* parent, bool enabled, const char* name) {
        if (!enabled) return nullptr;
        ++built;
        GameObject* root = CreateObject(name, parent);
        auto* popup = root->AddComponent<PopupBase>();
        popup->canvasGroup = root->AddComponent<CanvasGroup>();
        popup->canvasGroup->alpha = 0;
        popup->popup = CreateObject("Box", root);
        return root;
    }
    static void Register() {
        Resources::Register(std::string(CtrHome::ExitPopupResource),
                            [](GameObject* parent) { return Build(parent, exitPopup, "Popup_Exit"); });
        Resources::Register(std::string(CtrHome::InputNamePopupResource),
                            [](GameObject* parent) { return Build(parent, namePopup, "Popup_InputName"); });
    }
};

class HomeTest : public ScreensFixture {
protected:
    HomeTest() {
        TestPopups::Register();
        TestPopups::exitPopup = TestPopups::namePopup = false;
        TestPopups::built = 0;
        GameData::SetNickName("Tester");
    }
    ~HomeTest() override { TestPopups::exitPopup = TestPopups::namePopup = false; }

    void Open() {
        Load("2_Home");
        home = FindObjectOfType<CtrHome>();
        ASSERT_TRUE(home);
        StepFor(0.5f);  // the home layer fades in once the profile is set up
    }

    PanelStart& Start() { return *home->panelStart.Get(); }
    std::string TurnScore() { return Start().textTurnScore->text; }
    int PopupCount() {
        std::vector<PopupBase*> popups;
        for (auto& root : world.roots()) root->GetComponentsInChildren<PopupBase>(popups);
        return static_cast<int>(popups.size());
    }

    Ref<CtrHome> home;
};

TEST_F(HomeTest, SetsUpTheProfileAndTheRankOnceItStarts) {
    GameData::SetBestScore(12345);
    Open();
    EXPECT_TRUE(home->canvasGroupHome->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(home->canvasGroupHome->alpha, 1.0f);
    EXPECT_FALSE(home->isSwapping());
    EXPECT_TRUE(home->_MyInfo->gameObject().activeSelf());
    EXPECT_EQ(home->_MyInfo->textName->text, "Tester");
    EXPECT_EQ(home->textBestScore->text, "12345");

    // A rank that arrives later is shown on the next frame.
    GameManager::Instance()->myRank = 3;
    Step();
    EXPECT_EQ(home->textMyRank->text, "#3rd");
    GameManager::Instance()->myRank = 12;
    Step();
    EXPECT_EQ(home->textMyRank->text, "#12th");

    // Without a best score there is no rank yet, as the ranking panel says too.
    GameData::SetBestScore(0);
    GameManager::Instance()->myRank = 1;
    Step();
    EXPECT_EQ(home->textMyRank->text, "-");
}

TEST_F(HomeTest, AsksForANicknameFirstAndKeepsTheHomeLayerBackUntilItIsGiven) {
    GameData::SetNickName("");
    TestPopups::namePopup = true;
    Open();
    EXPECT_EQ(TestPopups::built, 1);
    EXPECT_TRUE(Session().isPopupOn);  // the popup was opened when it was made
    EXPECT_FALSE(home->canvasGroupHome->gameObject().activeSelf());

    GameData::SetNickName("Named");
    home->SetMyInfoMyPage();
    StepFor(0.5f);
    EXPECT_TRUE(home->canvasGroupHome->gameObject().activeSelf());
    EXPECT_EQ(home->_MyInfo->textName->text, "Named");
}

TEST_F(HomeTest, WithoutANicknamePopupTheHomeLayerComesBackAnyway) {
    GameData::SetNickName("");
    Open();
    EXPECT_EQ(TestPopups::built, 0);
    EXPECT_TRUE(home->canvasGroupHome->gameObject().activeSelf());
    EXPECT_TRUE(home->_MyInfo->gameObject().activeSelf());
}

TEST_F(HomeTest, PlayShowsAnInterstitialOnlyOnceThePlayerHasGatheredStars) {
    AdsReady();
    Open();
    ASSERT_TRUE(Click("PlayButton"));
    EXPECT_FALSE(services->ads.IsShowing());
    StepFor(0.3f);
    EXPECT_TRUE(Start().isShown());  // fewer than 50 stored stars: the two new games, no offer
    EXPECT_FALSE(Session().isLoadScene);
    ASSERT_TRUE(Click("StartButton"));
    EXPECT_TRUE(Session().isLoadScene);
    ASSERT_TRUE(WaitForScene("3_Play"));

    PlayerPrefs::SetInt(GameData::Key::total_stars, 5);
    Load("2_Home");
    home = FindObjectOfType<CtrHome>();
    StepFor(0.5f);
    ASSERT_TRUE(Click("PlayButton"));
    EXPECT_TRUE(services->ads.IsShowing());
    EXPECT_FALSE(Session().isLoadScene);
    ASSERT_TRUE(Click("PlayButton"));  // a second press while the advert shows changes nothing
    StepUntil([&] { return !services->ads.IsShowing(); }, 400);
    StepFor(0.3f);
    EXPECT_TRUE(Start().isShown());  // the closed interstitial opened the start panel
}

TEST_F(HomeTest, AnInterstitialThatNeverClosesGivesUpAfterAMinute) {
    AdsReady();
    PlayerPrefs::SetInt(GameData::Key::total_stars, 5);
    Open();
    home->ClickPlay();
    ASSERT_TRUE(home->isWaitingForInterstitial());
    // The card stays up (the ads network is not stepped): only time passes.
    for (int i = 0; i < 590; ++i) world.Step(0.1f);
    EXPECT_TRUE(home->isWaitingForInterstitial());
    for (int i = 0; i < 20 && !Start().isShown(); ++i) world.Step(0.1f);
    EXPECT_TRUE(Start().isShown());  // the start panel opened
}

TEST_F(HomeTest, TheResumeOfferHalvesTheStoredGameOnEveryOpening) {
    GameData::SetSave_Stars(120);
    GameData::SetSave_Score(3001);
    Open();

    ASSERT_TRUE(Click("PlayButton"));
    StepFor(0.3f);
    EXPECT_TRUE(Start().isShown());
    EXPECT_EQ(TurnScore(), "<size=18>STARS</size> 60 <size=18>SCORE</size> 1500");
    EXPECT_NEAR(home->canvasGroupHome->transform().localScale.x, 0.9f, 1e-3f);
    EXPECT_FALSE(Session().isLoadScene);

    ASSERT_TRUE(Click("StartCloseButton"));
    StepFor(0.4f);
    EXPECT_FALSE(Start().isShown());
    EXPECT_FLOAT_EQ(Start().transform().localScale.x, PanelStart::ResetScale);

    ASSERT_TRUE(Click("PlayButton"));
    StepFor(0.3f);
    EXPECT_EQ(TurnScore(), "<size=18>STARS</size> 30 <size=18>SCORE</size> 750");
    ASSERT_TRUE(Click("StartCloseButton"));
    StepFor(0.4f);

    ASSERT_TRUE(Click("PlayButton"));  // 30 stars: no offer any more
    StepFor(0.3f);
    EXPECT_TRUE(Start().isShown());
    EXPECT_FALSE(Start().gameObject().Find("Frame/ResumeButton")->activeSelf());
    ASSERT_TRUE(Click("StartButton"));
    EXPECT_TRUE(Session().isLoadScene);
    EXPECT_FALSE(Session().isSaveGameStart);
    EXPECT_TRUE(Session().playGame.empty());
}

TEST_F(HomeTest, TheSecondStartButtonStartsTheBrickBreakerModeAndItsResumeStaysInIt) {
    Open();
    ASSERT_TRUE(Click("PlayButton"));
    StepFor(0.3f);
    ASSERT_TRUE(Click("BreakerButton"));
    EXPECT_TRUE(Session().isLoadScene);
    EXPECT_EQ(Session().playGame, SavedMode::BrickBreaker);
}

TEST_F(HomeTest, AStoredBrickBreakerGameIsOfferedInTurnsAndResumedInItsMode) {
    AdsReady();
    GameData::SetSave_Mode(SavedMode::BrickBreaker);
    GameData::SetSave_Stars(74);
    GameData::SetSave_Score(900);
    Open();
    home->ClickPlay();
    StepFor(0.6f);
    EXPECT_EQ(TurnScore(), "<size=18>TURN</size> 37 <size=18>SCORE</size> 450");
    ASSERT_TRUE(Click("ResumeButton"));
    ASSERT_TRUE(StepUntil([&] { return Session().isLoadScene; }, 400));
    EXPECT_TRUE(Session().isSaveGameStart);
    EXPECT_EQ(Session().playGame, SavedMode::BrickBreaker);
}

// Nothing else on the home screen wakes the ads network: the open panel has to, or its advert never loads.
TEST_F(HomeTest, TheResumeOfferLoadsItsAdvertWhileThePanelIsOpenAndTakesIt) {
    GameData::SetSave_Mode(SavedMode::BrickBreaker);
    GameData::SetSave_Stars(74);
    GameData::SetSave_Score(900);
    Open();
    home->ClickPlay();
    StepFor(1.5f);
    ASSERT_TRUE(Click("ResumeButton"));
    EXPECT_FALSE(Log::Contains("Rewarded video is not ready"));
    ASSERT_TRUE(services->ads.IsShowing());
    // The advert plays to its end.
    ASSERT_TRUE(StepUntil([&] { return Session().isLoadScene; }, 400));
    EXPECT_TRUE(Session().isSaveGameStart);
    EXPECT_EQ(Session().playGame, SavedMode::BrickBreaker);
}

TEST_F(HomeTest, ASkippedResumeAdvertLeavesTheOfferUsableAndAWatchedOneResumes) {
    AdsReady();
    GameData::SetSave_Stars(100);
    GameData::SetSave_Score(400);
    Open();
    home->ClickPlay();
    StepFor(0.3f);

    ASSERT_TRUE(Click("ResumeButton"));
    ASSERT_TRUE(services->ads.IsShowing());
    EXPECT_TRUE(Start().isClick);
    services->ads.CloseCard();
    Step();
    EXPECT_FALSE(Start().isClick);
    EXPECT_TRUE(Start().isShown());
    EXPECT_FALSE(Session().isLoadScene);

    StepFor(0.6f);  // the next advert loads
    ASSERT_TRUE(Click("ResumeButton"));
    ASSERT_TRUE(StepUntil([&] { return Session().isLoadScene; }, 400));
    EXPECT_TRUE(Session().isSaveGameStart);
}

TEST_F(HomeTest, TheSettingsButtonTwiceBringsTheSheetBackDown) {
    Open();
    ASSERT_TRUE(Click("SettingsButton"));
    StepFor(0.3f);
    EXPECT_TRUE(home->isOpenSetting());
    EXPECT_FLOAT_EQ(home->panelSetting->transform().anchoredPosition.y, CtrHome::posOpenY);
    EXPECT_TRUE(home->lockScreen->activeSelf());

    ASSERT_TRUE(Click("SettingsCloseButton"));
    StepFor(0.3f);
    EXPECT_FALSE(home->isOpenSetting());
    EXPECT_FLOAT_EQ(home->panelSetting->transform().anchoredPosition.y, CtrHome::posCloseY);
    EXPECT_FALSE(home->lockScreen->activeSelf());
    EXPECT_FALSE(home->settingDim->gameObject().activeSelf());
    EXPECT_NEAR(home->canvasGroupHome->transform().localScale.x, 1.0f, 1e-3f);

    // A tap above the open sheet lands on the lock screen, which closes it too.
    home->Click_Settings();
    StepFor(0.3f);
    Pointer(InputEvent::Type::Down, {540, 1700});
    Pointer(InputEvent::Type::Up, {540, 1700});
    StepFor(0.3f);
    EXPECT_FALSE(home->isOpenSetting());

    home->Click_Settings();
    home->Click_Settings();
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(home->panelSetting->transform().anchoredPosition.y, CtrHome::posCloseY);
    EXPECT_FALSE(home->lockScreen->activeSelf());
}

TEST_F(HomeTest, PanelsSwapWithTheHomeLayerAndIgnoreMenuPressesMeanwhile) {
    Open();
    ASSERT_TRUE(Click("ShopButton"));
    EXPECT_TRUE(home->isSwapping());
    ASSERT_TRUE(Click("RankingButton"));  // still on screen while the home layer fades out
    ASSERT_TRUE(Click("PlayButton"));
    PressKey("Escape");
    StepFor(0.6f);
    EXPECT_FALSE(home->isSwapping());
    EXPECT_TRUE(home->panelShop->isOpen);
    EXPECT_FALSE(home->panelRanking->isOpen);
    EXPECT_FALSE(Session().isLoadScene);
    EXPECT_EQ(Session().panelBase.Get(), home->panelShop.Get());
    EXPECT_FALSE(home->canvasGroupHome->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(home->panelShop->canvasGroup->alpha, 1.0f);

    ASSERT_TRUE(Click("BackButton"));
    StepFor(0.6f);
    EXPECT_FALSE(home->panelShop->isOpen);
    EXPECT_FALSE(home->panelShop->gameObject().activeSelf());
    EXPECT_TRUE(home->canvasGroupHome->gameObject().activeSelf());
    EXPECT_EQ(Session().panelBase.Get(), nullptr);
}

// The settings sheet shrinks the home layer: opened while the layer is still coming back in, it must not
// cut the swap short, or the swap would never end and every menu press after it would be ignored.
TEST_F(HomeTest, SettingsOpenedWhileTheHomeLayerComesBackLeaveTheMenuWorking) {
    enum class Swap { PanelCloses, ScreenStarts };
    const struct {
        const char* name;
        Swap swap;
        float wait;  // until the home layer is fading back in
    } cases[] = {{"a panel closes", Swap::PanelCloses, 0.35f}, {"the screen starts", Swap::ScreenStarts, 0.05f}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.swap == Swap::PanelCloses) {
            home->Click_Shop();
            StepFor(0.6f);
            ASSERT_TRUE(Click("BackButton"));
        } else {
            Load("2_Home");
            home = FindObjectOfType<CtrHome>();
            ASSERT_TRUE(home);
        }
        StepFor(c.wait);
        ASSERT_TRUE(home->isSwapping());
        home->Click_Settings();
        StepFor(0.6f);
        home->Click_Settings();
        StepFor(0.6f);
        EXPECT_FALSE(home->isSwapping());
        home->Click_Ranking();
        StepFor(0.6f);
        EXPECT_TRUE(home->panelRanking->isOpen);
        home->panelRanking->Close();
        StepFor(0.6f);
    }
}

TEST_F(HomeTest, TheBackKeyGoesToTheTopMostReceiverOnly) {
    TestPopups::exitPopup = true;
    Open();

    // An open panel closes, and no exit popup comes with it.
    home->Click_Shop();
    StepFor(0.6f);
    PressKey("Escape");
    StepFor(0.6f);
    EXPECT_FALSE(home->panelShop->isOpen);
    EXPECT_EQ(PopupCount(), 0);

    // The settings sheet closes.
    home->Click_Settings();
    StepFor(0.3f);
    PressKey("Escape");
    StepFor(0.3f);
    EXPECT_FALSE(home->isOpenSetting());
    EXPECT_EQ(PopupCount(), 0);

    // The start panel closes.
    GameData::SetSave_Stars(200);
    home->ClickPlay();
    StepFor(0.3f);
    PressKey("Escape");
    StepFor(0.4f);
    EXPECT_FALSE(home->panelStart->isShown());
    EXPECT_EQ(PopupCount(), 0);

    // Nothing open: the exit popup, opened; once more: it closes, and no second one appears.
    PressKey("Escape");
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(Session().isPopupOn);
    PressKey("Escape");
    Step();
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(Session().isPopupOn);
}

// Mended: the vibration switch was built and then hidden on the settings sheet.
TEST_F(HomeTest, TheSettingsSheetShowsTheVibrationSwitchAndATapTurnsHapticsOff) {
    Open();
    home->Click_Settings();
    StepFor(0.3f);
    ASSERT_TRUE(home->settingObjHaptic->activeInHierarchy());
    GameObject* knob = home->settingObjHaptic->Find("Switch/Knob");
    ASSERT_TRUE(knob);
    EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, Switch::KnobOnX);
    ASSERT_TRUE(Click("Switch"));
    EXPECT_TRUE(GameData::HapticOff());
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, Switch::KnobOffX);
}

TEST_F(HomeTest, TheShortAimLineSwitchIsStoredAndEveryRowOfTheOpenSheetIsOnScreen) {
    Open();
    home->Click_Settings();
    StepFor(0.3f);
    GameObject* sheet = home->panelSetting.Get();
    GameObject* track = sheet->Find("AimGuideRow/Switch");
    ASSERT_TRUE(track && track->activeInHierarchy());
    GameObject* knob = track->Find("Knob");
    EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, Switch::KnobOffX);
    const Vector2 at = track->transform().WorldMatrix().Apply(track->transform().rect().Center());
    for (bool expected : {true, false}) {
        Pointer(InputEvent::Type::Down, at);
        Pointer(InputEvent::Type::Up, at);
        EXPECT_EQ(GameData::ShortAimGuide(), expected);
        StepFor(0.3f);
        EXPECT_FLOAT_EQ(knob->transform().anchoredPosition.x, expected ? Switch::KnobOnX : Switch::KnobOffX);
    }

    // The open sheet hangs below the screen by -posOpenY: whatever sits lower is off screen.
    const float screenBottom = sheet->transform().GetWorldCorners()[0].y - CtrHome::posOpenY;
    for (const char* name : {"MusicRow", "SoundRow", "MotionRow", "AimGuideRow", "VibrationRow", "ReviewButton",
                             "RestoreCaption"}) {
        GameObject* part = sheet->Find(name);
        ASSERT_TRUE(part) << name;
        EXPECT_GT(part->transform().GetWorldCorners()[0].y, screenBottom) << name;
    }
}

// Mended: after "no_ads" was bought the banner still came back on every visit and Play still showed
// interstitials.
TEST_F(HomeTest, AfterRemoveAdsNoBannerAndNoInterstitial) {
    UserProgress::Current().OnItemPurchased(std::string(kNoAdsItem));
    PlayerPrefs::SetInt(GameData::Key::total_stars, 5);
    AdsReady();
    Open();
    EXPECT_FALSE(services->ads.IsBannerShown());
    ASSERT_TRUE(Click("PlayButton"));
    StepFor(0.3f);
    ASSERT_TRUE(Click("StartButton"));
    EXPECT_FALSE(services->ads.IsShowing());
    EXPECT_TRUE(Session().isLoadScene);
}

// Mended: the start panel's NEW GAME continued an unfinished game and RESUME threw it away without
// a word.
TEST_F(HomeTest, TheStartPanelSaysWhatItsButtonsDo) {
    AdsReady();
    GameData::SetSave_Stars(200);
    GameData::SetSave_Score(800);
    Open();
    home->ClickPlay();
    StepFor(0.3f);
    EXPECT_EQ(Start().textStart->text, PanelStart::NewGameLabel);
    ASSERT_TRUE(Click("StartCloseButton"));
    StepFor(0.4f);

    // An unfinished game is stored.
    auto state = std::make_shared<GameState2048Bricks>();
    state->SetField(std::vector<int>(40, 0));
    UserProgress::Current().SetGameState(GameIds::CountDown, state);
    UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
    home->ClickPlay();
    StepFor(0.3f);
    EXPECT_EQ(Start().textStart->text, PanelStart::ContinueLabel);
    EXPECT_FALSE(Start().textReplaceWarning->gameObject().activeSelf());
    ASSERT_TRUE(Click("ResumeButton"));
    EXPECT_TRUE(Start().textReplaceWarning->gameObject().activeSelf());
    EXPECT_FALSE(services->ads.IsShowing());
    ASSERT_TRUE(Click("ResumeButton"));
    EXPECT_TRUE(services->ads.IsShowing());
}

// The start panel is as tall as what it shows: without the offer no empty band is left where the
// offer's texts and RESUME would be, and with it every part still sits on the sheet.
TEST_F(HomeTest, TheStartPanelFitsWhatItShows) {
    struct Case {
        int stars;
        std::vector<const char*> shown;  // top to bottom
    };
    const Case cases[] = {
        {0, {"Title", "StartButton", "BreakerButton"}},
        {PanelStart::MinimumStars * 2, {"Title", "TurnScore", "Offer", "ResumeButton", "StartButton", "BreakerButton"}},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        GameData::SetSave_Stars(c.stars);
        home->ClickPlay();
        StepFor(0.4f);
        ASSERT_TRUE(Start().isShown());
        GameObject* frame = Start().gameObject().Find("Frame");
        ASSERT_TRUE(frame);
        const auto bounds = [&](const char* name) {
            GameObject* part = frame->Find(name);
            EXPECT_TRUE(part && part->activeInHierarchy()) << name;
            return part ? part->transform().GetWorldCorners() : std::array<Vector2, 4>{};
        };
        const auto sheet = bounds("Sheet");
        float above = sheet[1].y;
        for (const char* name : c.shown) {
            const auto part = bounds(name);
            EXPECT_LE(part[1].y, above) << name;             // below the part above it, on the sheet
            EXPECT_LT(above - part[1].y, 120.0f) << name;  // and no wide empty band over it
            above = part[0].y;
        }
        EXPECT_GT(above, sheet[0].y);           // the last button on the sheet
        EXPECT_LT(above - sheet[0].y, 120.0f);  // and the sheet ends under it
        ASSERT_TRUE(Click("StartCloseButton"));
        StepFor(0.4f);
    }
}

// Mended: with the nickname panel open the back key closed the profile page underneath it.
TEST_F(HomeTest, TheBackKeyClosesTheNicknamePanelAloneOverTheProfilePage) {
    RegisterHomePanels();  // the real profile page
    Open();
    home->Click_MyPage();
    StepFor(0.6f);
    auto* page = dynamic_cast<PanelMyPage*>(home->panelMyPage.Get());
    ASSERT_TRUE(page);
    page->Click_EditName();
    StepFor(0.3f);
    const Ref<PanelNickName> nickname = FindObjectOfType<PanelNickName>();
    ASSERT_TRUE(nickname);
    PressKey("Escape");
    StepFor(0.6f);
    EXPECT_FALSE(nickname);
    EXPECT_TRUE(page->isOpen);
    PressKey("Escape");
    StepFor(0.6f);
    EXPECT_FALSE(page->isOpen);
}

// Home with the real overlay above it, whose coin and gem counters persist from scene to scene.
class HomeWithOverlay : public HomeTest {
protected:
    HomeWithOverlay() { RegisterOverlayResources(); }
    CoinGem& Counters() { return *OverlayCoinGem(); }
    float CountersAlpha() { return Counters().GetComponent<CanvasGroup>()->alpha; }
    float CountersScale() { return Counters().transform().localScale.x; }
};

// The start panel dims and shrinks the counters on the persistent overlay; a game played from it and
// the way back home leave them at full size, not dimmed and small over a home with no sheet open.
TEST_F(HomeWithOverlay, TheCountersAreAtFullSizeOnHomeAfterAGame) {
    Open();
    home->ClickPlay();
    StepFor(0.4f);
    ASSERT_TRUE(Start().isShown());
    EXPECT_FLOAT_EQ(CountersAlpha(), CoinGem::SmallAlpha);
    EXPECT_FLOAT_EQ(CountersScale(), CoinGem::SmallScale);

    ASSERT_TRUE(Click("StartButton"));
    ASSERT_TRUE(WaitForScene("3_Play"));
    StepFor(0.3f);
    ASSERT_TRUE(Click("PauseButton"));
    StepFor(0.3f);
    ASSERT_TRUE(Click("PauseHomeButton"));
    ASSERT_TRUE(WaitForScene("2_Home"));
    StepFor(1.0f);
    EXPECT_TRUE(Counters().gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(CountersAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(CountersScale(), 1.0f);
}

}  // namespace
}  // namespace quillet::testing
