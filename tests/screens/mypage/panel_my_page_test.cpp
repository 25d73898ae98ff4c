// The profile page: its texts, the carousel's swipes (threshold, one step at a time, the ends), the
// buttons for the browsed icon, buying and choosing icons, and closing while browsing.
#include "core/util/utility.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/mypage/panel_my_page.h"
#include "screens/mypage/panel_my_page_scroll.h"
#include "screens/mypage/panel_my_page_scroll_content.h"
#include "screens/mypage/profile_icon_catalog.h"
#include "screens/shop/popup_buy.h"
#include "profile/game_data.h"
#include "tests/screens/currency/panels_fixture.h"

namespace quillet::testing {
namespace {

// Drives the profile page and its icon carousel through simulated touches, direct button calls and
// adverts, then reads back widgets and saved data. The page opens on the statistics, and changing
// the icon switches to browsing, where a swipe moves the browsed icon. That icon is separate from
// the chosen one: buying unlocks it, and only selecting it makes it the chosen one. Button states
// follow the browsed icon, its price type and its unlock flag. Animations need stepped time, so
// the tests step about 0.3 seconds before checking where they end.
class PanelMyPageTest : public PanelsFixture {
protected:
    PanelMyPageTest() {
        // The expected texts, such as "1,234,567", depend on this grouping, so it is set here and
        // not left to whatever was current.
        Utility::SetCurrentGrouping(NumberGrouping::English());
        page = Make<PanelMyPage>("Panel/PanelMyPage");
        page->gameObject().SetActive(true);
        scroll = page->panelMyPageScroll.Get();
    }

    // Opens the page and enters browsing, then waits for the change to finish so that a swipe does
    // not meet a running animation.
    void Browse() {
        page->Open();
        page->Click_ChangeIcon();
        StepFor(0.3f);
    }
    // The carousel's middle, in canvas units.
    Vector2 Middle() const { return scroll->transform().position(); }
    // Drags from the middle in two moves, a short one of 20 units and then the full distance. The
    // finger stays down, so a caller can drag further and must call Release to end the swipe.
    void SwipeBy(float dx) {
        const Vector2 from = Middle();
        Press(from);
        MoveTo({from.x + (dx < 0 ? -20.0f : 20.0f), from.y});
        MoveTo({from.x + dx, from.y});
    }
    static bool Shown(const Ref<Button>& button) { return button->gameObject().activeSelf(); }
    // Gives -1 when no icon has this price type. The callers use the result as an index, so the
    // catalog must hold at least one icon of each type they ask for.
    int FirstIconOf(CostType type) const {
        for (int id = 0; id < kProfileIconCount; ++id)
            if (ProfileIconPrices()[id].costType == type) return id;
        return -1;
    }

    PanelMyPage* page = nullptr;
    PanelMyPageScroll* scroll = nullptr;
};

TEST_F(PanelMyPageTest, TheStatisticsShowInGroupedFormAndTheNameHeldToTheNicknameRules) {
    GameData::SetNickName("<color=#ff0000>Red</color>");
    GameData::SetBestScore(1234567);
    GameData::SetBestStars(42);
    GameData::SetCountPlay(1500);
    GameData::SetCountHighestCombo(7);
    GameData::SetPlayerLevel(2);
    GameData::SetPlayerExp(GameData::PlayerMaxExp() / 2);
    page->SetMyPage();
    // Filtering leaves "colorff0000Redcolor", and the cut to twelve keeps five letters, six hex
    // characters and the R.
    EXPECT_EQ(page->textName->text, "colorff0000R");  // a stored name is filtered and cut, never markup
    EXPECT_FALSE(page->textName->richText);
    EXPECT_EQ(page->textBestScore->text, "1,234,567");
    EXPECT_EQ(page->textTurn->text, "STARS 42");
    EXPECT_EQ(page->textCountPlay->text, "1,500");
    EXPECT_EQ(page->textCountHighestCombo->text, "7");
    EXPECT_EQ(page->textLevel->text, "2");
    EXPECT_FLOAT_EQ(page->sliderExpBar->value(), 0.5f);
}

TEST_F(PanelMyPageTest, IconZeroIsUnlockedAndChosenOnAFreshInstall) {
    page->Open();
    EXPECT_TRUE(PlayerPrefs::GetBool(IconUnlockKey(0)));
    EXPECT_EQ(scroll->selectNum, 0);
    EXPECT_EQ(scroll->selectIcon.Get(), scroll->contents[0].Get());
    EXPECT_TRUE(scroll->contents[0]->gameObject().activeSelf());
    EXPECT_FALSE(scroll->contents[1]->gameObject().activeSelf());
}

TEST_F(PanelMyPageTest, ASwipeStepsOnlyPastFiftyUnitsAndAgainOnceTheStepHasEnded) {
    Browse();
    SwipeBy(-49);
    StepFor(0.3f);
    EXPECT_EQ(scroll->selectNum, 0);
    // The finger is still down from the 49-unit swipe. At 51 units the step is taken during the
    // move itself, without waiting for a release.
    MoveTo({Middle().x - 51, Middle().y});
    EXPECT_EQ(scroll->selectNum, 1);
    MoveTo({Middle().x - 70, Middle().y});  // still far: the step is running, nothing more
    EXPECT_EQ(scroll->selectNum, 1);
    StepFor(0.3f);
    // Distance counts from the press, not from the last step: 75 units is past fifty again, though
    // the finger has moved only 24 since the first step.
    MoveTo({Middle().x - 75, Middle().y});  // the step has ended and the drag is still out there
    EXPECT_EQ(scroll->selectNum, 2);
    StepFor(0.3f);
    Release({Middle().x - 75, Middle().y});
    EXPECT_FALSE(scroll->isAnim);
    // Two steps to the left leave the content strip two icon widths left of its start.
    EXPECT_FLOAT_EQ(scroll->contentTransform->transform().anchoredPosition.x, -2 * scroll->contentSizeWidth);
}

TEST_F(PanelMyPageTest, TheEndsOfTheCarouselDoNotStepFurther) {
    Browse();
    SwipeBy(80);  // right at the first icon
    StepFor(0.3f);
    Release(Middle());
    EXPECT_EQ(scroll->selectNum, 0);

    // Browsing starts at the chosen icon, so choosing the last one reaches the far end without
    // swiping through the whole carousel.
    const int last = kProfileIconCount - 1;
    PlayerPrefs::SetBool(IconUnlockKey(last), true);
    GameData::SetSelect_Icon(last);
    // The first call only leaves browsing and the second closes the page, so that Browse can open
    // it afresh.
    page->Close();
    page->Close();
    Browse();
    EXPECT_EQ(scroll->selectNum, last);
    SwipeBy(-80);
    StepFor(0.3f);
    Release(Middle());
    EXPECT_EQ(scroll->selectNum, last);
}

TEST_F(PanelMyPageTest, TheButtonsFollowTheBrowsedIcon) {
    Browse();
    EXPECT_TRUE(Shown(scroll->btnSelected));
    for (CostType type : {CostType::Coin, CostType::Gem, CostType::Ads}) {
        // Setting the number moves nothing by itself; SetButtons must follow to refresh the
        // buttons. A locked icon shows the one buy button of its price type and neither select
        // button.
        scroll->selectNum = FirstIconOf(type);
        scroll->SetButtons();
        EXPECT_EQ(Shown(scroll->btnBuyCoin), type == CostType::Coin);
        EXPECT_EQ(Shown(scroll->btnBuyGem), type == CostType::Gem);
        EXPECT_EQ(Shown(scroll->btnBuyAds), type == CostType::Ads);
        EXPECT_FALSE(Shown(scroll->btnSelect));
        EXPECT_FALSE(Shown(scroll->btnSelected));
    }
    const int coinIcon = FirstIconOf(CostType::Coin);
    scroll->selectNum = coinIcon;
    scroll->SetButtons();
    EXPECT_EQ(scroll->textCostCoin->text, Utility::ChangeThousandsSeparator(ProfileIconPrices()[coinIcon].cost));
}

TEST_F(PanelMyPageTest, BuyingAnIconWithExactlyItsGemsLeavesNoneAndOffersToChooseIt) {
    Browse();
    const int id = FirstIconOf(CostType::Gem);
    const int cost = ProfileIconPrices()[id].cost;
    scroll->selectNum = id;
    // One gem short: the click ends in a toast, and the lock badge stays.
    GameData::SetGem(cost - 1);
    scroll->Click_Buy();
    EXPECT_EQ(Toast(), "Not enough gem.");
    EXPECT_TRUE(scroll->contents[id]->lockBadge->activeSelf());

    GameData::SetGem(cost);
    // With enough gems the click only opens the confirmation. The gems are taken and the icon
    // unlocked when OK is pressed there.
    scroll->Click_Buy();
    PopupBuy& popup = *PopupBuy::Find();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.textTitle->text, "Get?");
    EXPECT_EQ(popup.imageIcon->sprite, ProfileIconArtName(id));
    popup.Click_OK();
    EXPECT_EQ(GameData::Gem(), 0);
    EXPECT_TRUE(PlayerPrefs::GetBool(IconUnlockKey(id)));
    EXPECT_TRUE(Shown(scroll->btnSelect));
    EXPECT_FALSE(scroll->contents[id]->lockBadge->activeSelf());
    EXPECT_EQ(GameData::Select_Icon(), 0);  // bought, not chosen

    scroll->Click_Select();
    EXPECT_EQ(GameData::Select_Icon(), id);
    EXPECT_TRUE(Shown(scroll->btnSelected));
    EXPECT_EQ(scroll->selectIcon.Get(), scroll->contents[id].Get());
}

TEST_F(PanelMyPageTest, AnAdvertIconUnlocksAfterThreeFinishedAdverts) {
    Browse();
    const int id = FirstIconOf(CostType::Ads);
    scroll->selectNum = id;
    scroll->SetButtons();
    // The text counts the adverts still to watch, out of three.
    EXPECT_EQ(scroll->textAds->text, "3/3");
    for (const char* left : {"2/3", "1/3"}) {
        WaitForAdvert();
        scroll->Click_Buy();
        FinishAdvert();
        EXPECT_EQ(scroll->textAds->text, left);
    }
    WaitForAdvert();
    scroll->Click_Buy();
    // A skipped advert neither unlocks the icon nor starts the count again: one more finished
    // advert, the third in all, is enough.
    SkipAdvert();
    EXPECT_FALSE(PlayerPrefs::GetBool(IconUnlockKey(id)));
    WaitForAdvert();
    scroll->Click_Buy();
    FinishAdvert();
    EXPECT_TRUE(PlayerPrefs::GetBool(IconUnlockKey(id)));
    EXPECT_TRUE(Shown(scroll->btnSelect));
}

TEST_F(PanelMyPageTest, ClosingWhileBrowsingReturnsToTheStatisticsWithTheChosenIcon) {
    Browse();
    // Browses to icon 1 without choosing it, so the chosen icon is still 0 and closing must bring
    // the carousel back to it.
    SwipeBy(-60);
    StepFor(0.3f);
    Release(Middle());
    ASSERT_EQ(scroll->selectNum, 1);
    page->Close();
    EXPECT_FALSE(scroll->isOn);
    EXPECT_TRUE(page->isOpen);
    // The number returns at once, while the fade and the strip's position are checked after their
    // animation time.
    EXPECT_EQ(scroll->selectNum, 0);
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(page->myInfoGroup->alpha, 1.0f);
    EXPECT_TRUE(page->btnChange->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scroll->contentTransform->transform().anchoredPosition.x, 0.0f);
    EXPECT_FALSE(scroll->contents[1]->gameObject().activeSelf());
    // Browsing has ended, so the back key now closes the page itself.
    page->OnBackKey();
    EXPECT_FALSE(page->isOpen);
}

}  // namespace
}  // namespace quillet::testing
