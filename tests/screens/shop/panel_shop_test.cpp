// The shop: free rewards for watched adverts, coin packs through the buy popup (charged once, for the
// pack confirmed last, against the balance at confirmation), gem packs through the test store card,
// and the remove-ads item at its price from the settings.
#include "core/state/user_progress.h"
#include "platform/settings/settings.h"
#include "platform/ui/canvas_group.h"
#include "screens/overlay/currency_overlay.h"
#include "screens/shop/panel_shop.h"
#include "screens/shop/popup_buy.h"
#include "screens/shop/store_card.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/placement_id.h"
#include "profile/game_data.h"
#include "tests/screens/currency/panels_fixture.h"

namespace quillet::testing {
namespace {

// Every test gets a new shop panel on top of the currency fixture. The popup and the store card
// are reached through the shop's own click handlers, so the tests follow a purchase the way a
// player makes it.
class PanelShopTest : public PanelsFixture {
protected:
    PanelShopTest() { shop = Make<PanelShop>("Panel/PanelShop"); }
    // One test puts its own Settings in place for the whole process. Going back to the defaults
    // here keeps its gem price from reaching the tests that run later.
    ~PanelShopTest() override { Settings::Use(Settings{}); }

    // Dereferences whatever Find returns, so it may be called only once a purchase has brought up
    // the popup.
    PopupBuy& Popup() { return *PopupBuy::Find(); }

    PanelShop* shop = nullptr;
};

TEST_F(PanelShopTest, AWatchedAdvertGivesNineteenCoinsThatCountUpEightTenthsOfASecondLater) {
    WaitForAdvert();
    shop->SetFreeButton();
    EXPECT_EQ(shop->freeList[1]->alpha, 1.0f);
    shop->Click_Free(1);
    // The limit of 400 frames turns a reward that never comes into a failed expectation below
    // instead of an endless loop.
    for (int i = 0; i < 400 && GameData::Coin() == 0; ++i) Step();  // until the advert has run
    EXPECT_EQ(GameData::Coin(), 19);
    EXPECT_EQ(Counters().textCoin->text, "19");  // the new total at once
    StepFor(0.2f);
    EXPECT_EQ(Flying(kCoinPiece), 5);
    // Find the frame the count-up starts on: it begins from 0 after 0.8 s.
    float waited = 0.2f;
    // The text leaves "19" on the frame the count-up restarts it, which is what ends the loop. The
    // time starts at 0.2 because that much has already been stepped, and the limit of 2 s ends the
    // search if no count-up begins.
    while (Counters().textCoin->text == "19" && waited < 2) {
        Step();
        waited += kFrame;
    }
    // Two frames of tolerance, because the waiting time is summed in whole frames and cannot hit
    // 0.8 exactly.
    EXPECT_NEAR(waited, 0.8f, 2 * kFrame);
    StepFor(0.6f);
    EXPECT_EQ(Counters().textCoin->text, "19");
    EXPECT_EQ(GameData::Gem(), 0);
}

TEST_F(PanelShopTest, ASkippedAdvertGivesNothing) {
    WaitForAdvert();
    shop->Click_Free(0);
    SkipAdvert();
    // A full second leaves time for a late reward or flying piece to show up before the checks.
    StepFor(1.0f);
    EXPECT_EQ(GameData::Gem(), 0);
    EXPECT_EQ(Flying(kGemPiece), 0);
}

TEST_F(PanelShopTest, FreeButtonsAreDimmedAndClosedWhileNoAdvertIsReady) {
    // With a fill rate of 0 no advert becomes ready, so this test does not wait for one as the
    // others do.
    services->ads.SetFillRate(0);
    shop->SetFreeButton();
    for (const auto& free : shop->freeList) {
        EXPECT_EQ(free->alpha, PanelShop::DimmedAlpha);
        EXPECT_FALSE(free->interactable());
    }
}

// Mended: the free buttons lit up on the readiness of the default placement while the reward asked
// another, which could then fail without a word.
TEST_F(PanelShopTest, FreeButtonsFollowTheReadinessOfThePlacementTheRewardAsks) {
    WaitForAdvert();
    // The network still holds its loaded advert and only the id being asked for changes. Buttons
    // that looked at any other placement would stay lit here.
    ADManager::Instance()->myPlacementId = "rewardedVideoElsewhere";  // never loaded
    shop->SetFreeButton();
    for (const auto& free : shop->freeList) EXPECT_FALSE(free->interactable());
    ADManager::Instance()->myPlacementId = "rewardedVideo";
    shop->SetFreeButton();
    for (const auto& free : shop->freeList) EXPECT_TRUE(free->interactable());
}

TEST_F(PanelShopTest, CoinPackTwoNeedsAllOfItsHundredAndFortyGems) {
    // 139 is one gem short and 140 is the exact price, so the pair pins the comparison: the exact
    // price must be accepted and leave 0 gems.
    GameData::SetGem(139);
    shop->Click_BuyCoin(2);
    EXPECT_EQ(Toast(), "Not enough gem.");
    // Find is tested first because a refused purchase may never have created a popup, and Popup()
    // would then dereference null.
    EXPECT_FALSE(PopupBuy::Find() && Popup().IsOpen());

    GameData::SetGem(140);
    shop->Click_BuyCoin(2);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().textTitle->text, "Get Coins?");
    EXPECT_EQ(Popup().textValue->text, "1,200");
    Popup().Click_OK();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(GameData::Gem(), 0);
    EXPECT_EQ(GameData::Coin(), 1200);
    EXPECT_EQ(Counters().textGem->text, "0");
    StepFor(0.2f);
    EXPECT_EQ(Flying(kCoinPiece), 20);
}

TEST_F(PanelShopTest, EachConfirmationCompletesOnlyThePackChosenLast) {
    struct Case {
        const char* what;
        bool cancelFirst;
    };
    for (const Case& c : {Case{"cancel, then another pack", true}, Case{"another pack before OK", false}}) {
        SCOPED_TRACE(c.what);
        // Both rounds share one profile, so the balances are set again for each. Pack 1 alone
        // takes 1000 gems to 950 and gives 400 coins; a charge for pack 0, or a second one for
        // pack 1, would show in these totals.
        GameData::SetGem(1000);
        GameData::SetCoin(0);
        shop->Click_BuyCoin(0);
        if (c.cancelFirst) Popup().Click_Cancel();
        shop->Click_BuyCoin(1);
        Popup().Click_OK();
        Popup().Click_OK();  // a second press reaches a closed popup
        EXPECT_EQ(GameData::Coin(), 400);
        EXPECT_EQ(GameData::Gem(), 950);
    }
}

TEST_F(PanelShopTest, TheBalanceIsCheckedAgainAtConfirmation) {
    GameData::SetGem(20);
    shop->Click_BuyCoin(0);
    // 20 gems were enough to open the popup, but 10 do not cover the pack. A check made only on
    // opening would let this purchase through.
    GameData::SetGem(10);  // spent elsewhere while the popup was open
    Popup().Click_OK();
    EXPECT_EQ(Toast(), "Not enough gem.");
    EXPECT_EQ(GameData::Gem(), 10);
    EXPECT_EQ(GameData::Coin(), 0);
}

TEST_F(PanelShopTest, AGemPackWaitsForTheTestStoreCard) {
    shop->Click_BuyGem(5);
    // The same card serves the later purchases in this test, so one reference is enough.
    StoreCard& card = *shop->storeCard;
    ASSERT_TRUE(card.IsShown());
    EXPECT_EQ(card.textPrice->text, PanelShop::gemPackPrice[5]);
    EXPECT_EQ(GameData::Gem(), 0);
    card.Click_Confirm();
    EXPECT_FALSE(card.IsShown());
    EXPECT_EQ(GameData::Gem(), 2000);
    StepFor(0.2f);
    EXPECT_EQ(Flying(kGemPiece), 20);

    shop->Click_BuyGem(0);
    card.Click_Cancel();
    shop->Click_BuyGem(6);  // no such pack
    EXPECT_FALSE(card.IsShown());
    EXPECT_EQ(GameData::Gem(), 2000);
}

TEST_F(PanelShopTest, RemovingAdsCostsTheGemPriceOfTheSettingsOnce) {
    Settings settings;
    // The price has to be in place before the click. 249 is one gem short of it, and 500 leaves
    // exactly 250.
    settings.shop.removeAdsGemPrice = 250;
    Settings::Use(settings);
    GameData::SetGem(249);
    shop->Click_RemoveAd();
    EXPECT_EQ(Toast(), "Not enough gem.");

    GameData::SetGem(500);
    shop->Click_RemoveAd();
    ASSERT_TRUE(Popup().IsOpen());
    Popup().Click_OK();
    EXPECT_TRUE(IsNoAdsUnlocked());
    EXPECT_EQ(GameData::Gem(), 250);
    EXPECT_EQ(shop->textAds_Cost->text, "OWNED");

    // The 250 gems left would pay for the item once more, so it is the ownership that stops this
    // click and not the balance.
    shop->Click_RemoveAd();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(GameData::Gem(), 250);
}

TEST_F(PanelShopTest, TheBackKeyCancelsAnOpenPopupBeforeItClosesTheShop) {
    shop->gameObject().SetActive(true);
    shop->Open();
    GameData::SetGem(100);
    shop->Click_BuyCoin(0);
    // Each press closes one layer only: first the popup, then the store card, and the shop itself
    // on the third press. The 100 gems stay untouched throughout.
    shop->OnBackKey();
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(Popup().HasPendingPurchase());
    EXPECT_TRUE(shop->isOpen);
    shop->Click_BuyGem(1);
    shop->OnBackKey();
    EXPECT_FALSE(shop->storeCard->IsShown());
    EXPECT_TRUE(shop->isOpen);
    shop->OnBackKey();
    EXPECT_FALSE(shop->isOpen);
    EXPECT_EQ(GameData::Gem(), 100);
}

}  // namespace
}  // namespace quillet::testing
