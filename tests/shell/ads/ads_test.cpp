// The advert components: the rewarded request's single answer, the interval of ShowAds, "no_ads".
#include "core/state/user_progress.h"
#include "platform/engine/time.h"
#include "shell/ads/ad_manager.h"
#include "shell/ads/banner_ads_controller.h"
#include "shell/ads/game_over_ads.h"
#include "shell/ads/placement_id.h"
#include "shell/ads/show_ads.h"
#include "tests/shell/shell_fixture.h"

namespace quillet {
namespace {

class AdsTest : public testing::ShellFixture {
protected:
    AdsTest() { ShowAds::lastAdsTime = 0; }

    AdsNetwork& Network() { return services->ads; }
    // Starts the network (as the first scene's consent does) and waits for the adverts to load.
    void LoadAdverts() {
        ADManager::Instance();
        Step();
        ASSERT_TRUE(StepUntil([this] {
            return Network().IsReady(PlacementId::Video) && Network().IsReady(PlacementId::RewardedVideo);
        }));
    }
    void FinishCard() {
        ASSERT_TRUE(Network().IsShowing());
        ASSERT_TRUE(StepUntil([this] { return !Network().IsShowing(); }));
    }
};

TEST_F(AdsTest, ARewardedVideoAnswersItsRequestOnceWithTheResult) {
    LoadAdverts();
    std::vector<ShowResult> results;
    ADManager::Instance()->ShowRewardedVideo([&](ShowResult r) { results.push_back(r); });
    FinishCard();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished}));

    // A later interstitial (another placement) finishing does not call the old callback again.
    ASSERT_TRUE(StepUntil([this] { return Network().IsReady(PlacementId::Video); }));
    ADManager::Instance()->ShowInterstitialAd();
    FinishCard();
    EXPECT_EQ(results.size(), 1u);
}

// Mended: a second request while one waited dropped the first one's callback, so its caller waited
// for ever. The first is answered before it is replaced, and every request gets one answer.
TEST_F(AdsTest, ASecondRequestAnswersTheWaitingOneFirst) {
    LoadAdverts();
    std::vector<ShowResult> first, second;
    ADManager::Instance()->ShowRewardedVideo([&](ShowResult r) { first.push_back(r); });
    ADManager::Instance()->ShowRewardedVideo([&](ShowResult r) { second.push_back(r); });
    EXPECT_EQ(first, (std::vector<ShowResult>{ShowResult::Failed}));
    ASSERT_TRUE(StepUntil([this] { return !Network().IsShowing(); }));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdsTest, ASkippedRewardedVideoReportsSkippedAndLogsNothing) {
    LoadAdverts();
    std::vector<ShowResult> results;
    ADManager::Instance()->ShowRewardedVideo([&](ShowResult r) { results.push_back(r); });
    Step();
    Log::ClearRecent();
    Network().CloseCard();
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Skipped}));
    EXPECT_EQ(Log::WarningCount(), 0u);
}

TEST_F(AdsTest, WithNoAdvertReadyTheRequestFailsAtOnce) {
    Network().SetFillRate(0);
    ADManager::Instance();
    StepFor(1.0f);
    std::vector<ShowResult> results;
    ADManager::Instance()->ShowRewardedVideo([&](ShowResult r) { results.push_back(r); });
    EXPECT_TRUE(Log::Contains("Rewarded video is not ready at the moment! Please try again later!"));
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed}));
    ADManager::Instance()->ShowInterstitialAd();
    EXPECT_TRUE(Log::Contains("Interstitial ad not ready at the moment! Please try again later!"));
    EXPECT_FALSE(Network().IsShowing());
}

TEST_F(AdsTest, ShowAdsWaitsThirtySecondsFromLaunchAndBetweenVideos) {
    LoadAdverts();
    auto* ads = world.CreateObject("Ads")->AddComponent<ShowAds>();
    ads->Show();
    EXPECT_FALSE(Network().IsShowing());  // within the first 30 s
    StepFor(30.0f, 0.1f);
    ads->Show();
    ASSERT_TRUE(Network().IsShowing());
    FinishCard();
    ASSERT_TRUE(StepUntil([this] { return Network().IsReady(PlacementId::Video); }));
    ads->Show();
    EXPECT_FALSE(Network().IsShowing());  // less than 30 s since the last one
    // Another ShowAds shares the interval.
    world.CreateObject("Other")->AddComponent<ShowAds>()->Show();
    EXPECT_FALSE(Network().IsShowing());
    StepFor(25.0f, 0.1f);
    ads->Show();
    EXPECT_FALSE(Network().IsShowing());  // the card and the reload took less than 5 s
    StepFor(5.0f, 0.1f);
    ads->Show();
    EXPECT_TRUE(Network().IsShowing());
}

TEST_F(AdsTest, NoAdsKeepsTheBannerAndTheVideosAway) {
    UserProgress::Current().OnItemPurchased(std::string(kNoAdsItem));
    LoadAdverts();
    ASSERT_TRUE(StepUntil([this] { return Network().IsReady(PlacementId::Banner); }));
    world.CreateObject("Banner")->AddComponent<BannerAdsController>();
    StepFor(2.0f);
    EXPECT_FALSE(Network().IsBannerShown());
    world.CreateObject("GameOver")->AddComponent<GameOverAds>();
    StepFor(35.0f, 0.1f);
    world.CreateObject("Ads")->AddComponent<ShowAds>()->Show();
    EXPECT_FALSE(Network().IsShowing());
}

TEST_F(AdsTest, WithoutNoAdsTheBannerAndTheGameOverVideoShow) {
    world.CreateObject("Banner")->AddComponent<BannerAdsController>();
    ASSERT_TRUE(StepUntil([this] { return Network().IsBannerShown(); }));
    EXPECT_EQ(Network().GetBannerPosition(), BannerPosition::BottomCenter);
    ASSERT_TRUE(StepUntil([this] { return Network().IsReady(PlacementId::Video); }));
    GameObject* gameOver = world.CreateObject("GameOver");
    gameOver->AddComponent<GameOverAds>();
    EXPECT_TRUE(Network().IsShowing());
}

}  // namespace
}  // namespace quillet
