// The facade's promise to the screens: after a rewarded show exactly one of completed or skipped,
// and interstitial-completed whenever an interstitial is over.
#include "platform/engine/log.h"
#include "platform/services/ads_facade.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Starts each test with consent given and adverts loaded, and counts the three facade events. The
// tests move time only through network.Update, so nothing waits on a real clock.
class AdsFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        facade.GrantConsent();
        // One second is the load delay set below, so the first adverts are ready when a test
        // begins.
        network.Update(1.0f);
    }

    // Declared before the facade, which is built on it, and before the connections; members are
    // destroyed in reverse order, so the subscriptions go first.
    AdsNetwork network{AdsNetworkDef{true, 1.0f, 1.0f, 5.0f, 11}};
    AdsFacade facade{network};
    int completed = 0, skipped = 0, interstitials = 0;
    Connection c1 = facade.RewardedCompleted.Subscribe([this] { ++completed; });
    Connection c2 = facade.RewardedSkipped.Subscribe([this] { ++skipped; });
    Connection c3 = facade.InterstitialCompleted.Subscribe([this] { ++interstitials; });
};

TEST_F(AdsFacadeTest, ConsentStartsTheNetwork) {
    EXPECT_TRUE(network.HasConsent());
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_TRUE(facade.IsRewardedReady());
    EXPECT_TRUE(facade.IsInterstitialReady());
}

TEST_F(AdsFacadeTest, ARewardedShowEndsInExactlyOneEvent) {
    const struct {
        const char* name;
        // Compared with the card's 5 seconds: 6 runs past the end, 1 leaves the card up for
        // CloseCard to cut short.
        float watchSeconds;
        int completed, skipped;
    } cases[] = {{"watched", 6.0f, 1, 0}, {"closed early", 1.0f, 0, 1}};
    for (const auto& c : cases) {
        completed = skipped = 0;
        // The advert shown in the previous case has to be loaded again before the next show.
        network.Update(1.0f);
        ASSERT_TRUE(facade.IsRewardedReady()) << c.name;
        facade.ShowRewarded();
        network.Update(c.watchSeconds);
        network.CloseCard();
        // Gives a second, late event time to turn up, which would break the counts below.
        network.Update(10.0f);
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(skipped, c.skipped) << c.name;
        EXPECT_EQ(interstitials, 0) << c.name;
    }
}

TEST_F(AdsFacadeTest, ARewardedAdvertThatIsNotReadyCountsAsSkipped) {
    network.SetFillRate(0.0f);  // the advert already loaded still plays; none loads after it
    facade.ShowRewarded();
    network.Update(6.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(facade.IsRewardedReady());

    // With nothing loaded the skip is raised within the call itself, so a screen waiting for an
    // outcome is not left hanging.
    facade.ShowRewarded();
    EXPECT_FALSE(network.IsShowing());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 1);
}

TEST_F(AdsFacadeTest, InterstitialsCompleteWhenClosedOrNotShown) {
    facade.ShowInterstitial();
    EXPECT_EQ(interstitials, 0);
    // Closing at once, with the countdown still running, completes an interstitial just the same;
    // only rewarded shows tell the two endings apart.
    network.CloseCard();
    EXPECT_EQ(interstitials, 1);
    facade.ShowInterstitial();  // the next one has not loaded yet
    EXPECT_EQ(interstitials, 2);
    EXPECT_EQ(completed + skipped, 0);
}

// The facade reports only shows that went through it, even though one advert here is watched to
// the end and the other closed early.
TEST_F(AdsFacadeTest, AdvertsShownStraightOnTheNetworkRaiseNoFacadeEvents) {
    ASSERT_TRUE(network.Show(AdPlacement::RewardedVideo));
    network.Update(6.0f);
    ASSERT_TRUE(network.Show(AdPlacement::Video));
    network.CloseCard();
    EXPECT_EQ(completed + skipped + interstitials, 0);
}

TEST_F(AdsFacadeTest, TheBannerGoesToTheBottom) {
    // Starts from the top so that the bottom position checked below can only come from the facade.
    network.SetBannerPosition(BannerPosition::TopCenter);
    facade.ShowBannerAtBottom();
    EXPECT_TRUE(network.IsBannerShown());
    EXPECT_EQ(network.GetBannerPosition(), BannerPosition::BottomCenter);
    facade.HideBanner();
    EXPECT_FALSE(network.IsBannerShown());
}

}  // namespace
}  // namespace quillet
