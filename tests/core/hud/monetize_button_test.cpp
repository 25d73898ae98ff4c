// Unlock buttons: which button shows, buying, paying with adverts and earning coins, and adverts that
// count only for the button whose click opened them.
#include "core/hud/monetize_button.h"
#include "core/hud/price_label.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "tests/core/support/adverts.h"
#include "tests/core/support/core_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quillet {
namespace {

using testing_support::Adverts;
using testing_support::CoreFixture;

// Follows an unlock button from being given a price to raising PurchaseComplete, with coins and
// with adverts. SetPrice ties the button to an item and picks at once what to show from the price
// type, the coins held and whether an advert is ready. Clicks then pay coins or open an advert,
// whose ending is simulated by the Adverts helper. Coins and per-item advert progress live in the
// shared UserProgress record, so tests read results there as well as from the button. Advert
// readiness is usually set before the price, because the choice depends on it.
class MonetizeButtonTest : public CoreFixture {
protected:
    // An unlock button with its three buttons and the loading sign, fields set before it wakes.
    MonetizeButton* MakeButton(const std::string& name) {
        GameObject* root = CreateObject(name);
        // On an active object the component would wake as soon as it was added, with its four
        // pointers still unset.
        root->SetActive(false);
        auto* button = root->AddComponent<MonetizeButton>();
        button->buy = ui::MakeButton(root, "Buy", "button");
        button->watchAds = ui::MakeButton(root, "WatchAds", "button");
        button->getCoins = ui::MakeButton(root, "GetCoins", "button");
        button->loading = CreateObject("Loading", root);
        root->SetActive(true);
        return button;
    }
    // Joins the names of all active parts with "+", so two at once would read "buy+loading" and
    // none would read as an empty string. Comparing with a single name therefore also proves that
    // the other three are hidden.
    static std::string Shown(const MonetizeButton& b) {
        std::string shown;
        auto add = [&](bool on, const char* name) {
            if (on) shown += shown.empty() ? name : std::string("+") + name;
        };
        add(b.buy->gameObject().activeSelf(), "buy");
        add(b.watchAds->gameObject().activeSelf(), "watchAds");
        add(b.getCoins->gameObject().activeSelf(), "getCoins");
        add(b.loading->activeSelf(), "loading");
        return shown;
    }
    // The returned reference stays valid while more buttons are added, because std::map does not
    // move its elements. Call it once per button: a second call adds another subscription to the
    // same counter, and each completion would count twice.
    int& Completions(MonetizeButton* b) {
        auto& count = completions[b];
        connections.push_back(b->PurchaseComplete.Subscribe([&count] { ++count; }));
        return count;
    }
    static int Progress(const std::string& item) { return UserProgress::Current().GetItemPurchaseProgress(item); }

    // Declared before the connections, so it is destroyed after them and no live subscription is
    // left pointing at a dead counter.
    std::map<MonetizeButton*, int> completions;
    std::vector<Connection> connections;
    MonetizeButton* button = MakeButton("Unlock");
};

// One row of the table: the price, the coins held and the advert state, with the text expected
// from Shown.
struct ButtonCase {
    const char* name;
    PriceType type;
    int price;
    int coins;
    bool advertReady;
    const char* shown;
};

// Adds the row parameter to the fixture, so each row starts with a freshly built button.
class ButtonTable : public MonetizeButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTable, ExactlyOneShows) {
    const ButtonCase c = GetParam();
    // Comes before SetPrice, which chooses the visible part from this state; no frame runs before
    // the check.
    c.advertReady ? Adverts::MakeReady() : Adverts::MakeUnavailable();
    UserProgress::Current().SetCoins(c.coins);
    button->SetPrice("Item", {c.type, c.price});
    EXPECT_EQ(Shown(*button), c.shown);
}

// Holding exactly the price, 30 of 30, is enough to buy. The 500 coins in AdsNotReady show that
// coins never stand in for adverts, and the cast value 7 must end in "loading" although an advert
// is ready and coins are plentiful.
INSTANTIATE_TEST_SUITE_P(MonetizeButton, ButtonTable,
                         ::testing::Values(ButtonCase{"AdsReady", PriceType::Ads, 3, 0, true, "watchAds"},
                                           ButtonCase{"AdsNotReady", PriceType::Ads, 3, 500, false, "loading"},
                                           ButtonCase{"EnoughCoins", PriceType::Coins, 30, 30, true, "buy"},
                                           ButtonCase{"ShortOfCoinsAdvertReady", PriceType::Coins, 30, 10, true, "getCoins"},
                                           ButtonCase{"ShortOfCoinsNoAdvert", PriceType::Coins, 30, 10, false, "loading"},
                                           ButtonCase{"UnknownPriceType", static_cast<PriceType>(7), 1, 99, true, "loading"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonetizeButtonTest, ThreeAdvertsLowerThePriceLabelAndCompleteOnTheThird) {
    auto* label = CreateObject("Price")->AddComponent<PriceLabel>();
    label->priceText = ui::MakeText(&label->gameObject(), "Text", "", 40);
    label->coinIcon = CreateObject("Coin", &label->gameObject());
    label->adsIcon = CreateObject("Ads", &label->gameObject());
    const Price price{PriceType::Ads, 3};
    label->SetPrice("Theme", price);
    int& completed = Completions(button);
    button->SetPrice("Theme", price);
    EXPECT_EQ(label->priceText->text, "3");
    EXPECT_TRUE(label->adsIcon->activeSelf());
    EXPECT_FALSE(label->coinIcon->activeSelf());
    // Each round needs an advert made ready again before the click. The label counts what is left:
    // 2 after the first, 1 after the second, 0 after the third, and only the third raises the
    // completion.
    for (int watched = 1; watched <= 3; ++watched) {
        Adverts::MakeReady();
        ASSERT_EQ(Shown(*button), "watchAds");
        button->watchAds->onClick.Emit();
        Adverts::WatchToTheEnd();
        EXPECT_EQ(label->priceText->text, std::to_string(3 - watched));
        EXPECT_EQ(completed, watched == 3 ? 1 : 0);
    }
    // Progress already stands at 3 of 3, so SetPrice itself completes and the count goes from 1 to
    // 2 without a click.
    button->SetPrice("Theme", price);  // already paid: completes again at once
    EXPECT_EQ(completed, 2);
}

TEST_F(MonetizeButtonTest, AFreeItemCompletesAtOnce) {
    // Subscribed before SetPrice, because a free item completes inside that call and a later
    // subscriber would miss it.
    int& completed = Completions(button);
    button->SetPrice("Free", {PriceType::Coins, 0});
    EXPECT_EQ(completed, 1);
}

TEST_F(MonetizeButtonTest, BuyingPaysTheCoinsAndCompletes) {
    UserProgress::Current().SetCoins(50);
    int& completed = Completions(button);
    button->SetPrice("Item", {PriceType::Coins, 30});
    button->buy->onClick.Emit();
    // 50 coins less the price of 30 leaves 20.
    EXPECT_EQ(UserProgress::Current().Coins(), 20);
    EXPECT_EQ(completed, 1);
}

TEST_F(MonetizeButtonTest, AStaleBuyButtonNeverTakesTheCoinsBelowZero) {
    UserProgress::Current().SetCoins(50);
    int& completed = Completions(button);
    button->SetPrice("Item", {PriceType::Coins, 30});
    UserProgress::Current().SetCoins(20);  // spent elsewhere while the buy button showed
    // The click has to compare the coins again: paying 30 out of 20 would leave -10.
    button->buy->onClick.Emit();
    EXPECT_EQ(UserProgress::Current().Coins(), 20);
    EXPECT_EQ(completed, 0);
    // Only the absence of "buy" is checked, since what replaces it depends on advert readiness,
    // which this test does not set.
    EXPECT_NE(Shown(*button), "buy");
}

TEST_F(MonetizeButtonTest, AnAdvertForCoinsPaysTheRewardAndThenBuyShows) {
    Adverts::MakeReady();
    UserProgress::Current().SetCoins(10);
    button->SetPrice("Item", {PriceType::Coins, 30});
    ASSERT_EQ(Shown(*button), "getCoins");
    button->getCoins->onClick.Emit();
    Adverts::WatchToTheEnd();
    EXPECT_EQ(UserProgress::Current().Coins(), 10 + MonetizeButton::AdsReward);
    // Needs 10 plus the reward to reach the price of 30, so this line holds only while AdsReward
    // is at least 20.
    EXPECT_EQ(Shown(*button), "buy");
    // An advert watched for coins must not also count as a step towards the item.
    EXPECT_EQ(Progress("Item"), 0);
}

// One way an advert can end and the item progress it should leave; watchToTheEnd is read only when
// available is true.
struct EndCase {
    const char* name;
    bool available;  // false: the show fails at once
    bool watchToTheEnd;
    int progress;
};

class AdvertEnd : public MonetizeButtonTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdvertEnd, EveryEndClearsTheClickOnlyAFinishedOneCounts) {
    const EndCase c = GetParam();
    c.available ? Adverts::MakeReady() : Adverts::MakeUnavailable();
    button->SetPrice("Theme", {PriceType::Ads, 3});
    // Calls the handler directly, because with no advert ready the watch button is hidden, and the
    // failing case must still reach it.
    button->OnWatchAdsClick();
    // When the show has failed there is no open advert left to finish or close.
    if (c.available) c.watchToTheEnd ? Adverts::WatchToTheEnd() : Adverts::CloseEarly();
    // A click left standing would let a later advert, opened by something else, count for this
    // button.
    EXPECT_FALSE(button->IsWatchAdsClicked());
    EXPECT_EQ(Progress("Theme"), c.progress);
}

INSTANTIATE_TEST_SUITE_P(MonetizeButton, AdvertEnd,
                         ::testing::Values(EndCase{"Finished", true, true, 1}, EndCase{"Skipped", true, false, 0},
                                           EndCase{"Failed", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonetizeButtonTest, AnAdvertCountsOnlyForTheButtonWhoseClickOpenedIt) {
    MonetizeButton* other = MakeButton("OtherUnlock");
    button->SetPrice("ThemeA", {PriceType::Ads, 3});
    other->SetPrice("ThemeB", {PriceType::Ads, 3});
    int& completedB = Completions(other);

    // B's advert is closed early; then A's is watched to the end.
    Adverts::MakeReady();
    // B clicks and is closed early first: if its click survived, A's finished advert would pay
    // ThemeB too.
    other->OnWatchAdsClick();
    Adverts::CloseEarly();
    Adverts::MakeReady();
    button->OnWatchAdsClick();
    Adverts::WatchToTheEnd();
    EXPECT_EQ(Progress("ThemeA"), 1);
    EXPECT_EQ(Progress("ThemeB"), 0);

    // An advert opened by anything else pays neither.
    Adverts::MakeReady();
    // Shown straight through the network with no button clicked, so neither item may move: ThemeA
    // stays at 1 and ThemeB at 0.
    Adverts::Network().Show(AdPlacement::RewardedVideo);
    Adverts::WatchToTheEnd();
    EXPECT_EQ(Progress("ThemeA"), 1);
    EXPECT_EQ(Progress("ThemeB"), 0);
    EXPECT_EQ(completedB, 0);
}

TEST_F(MonetizeButtonTest, ADestroyedButtonIsPaidNothingForItsAdvert) {
    Adverts::MakeReady();
    button->SetPrice("Theme", {PriceType::Ads, 3});
    button->OnWatchAdsClick();
    // Destroyed while its advert is still open, so the ending arrives with no button left to take
    // it.
    world.Destroy(&button->gameObject());
    Adverts::WatchToTheEnd();
    EXPECT_EQ(Progress("Theme"), 0);
}

TEST_F(MonetizeButtonTest, AnAdvertBecomingReadyShowsTheWatchButton) {
    Adverts::MakeUnavailable();
    button->SetPrice("Theme", {PriceType::Ads, 3});
    EXPECT_EQ(Shown(*button), "loading");
    Adverts::MakeReady();
    // Neither SetPrice nor a frame comes in between, so the button must react to the readiness
    // change by itself.
    EXPECT_EQ(Shown(*button), "watchAds");
}

}  // namespace
}  // namespace quillet
