// The test-mode ads network: loading and fill, the test card's countdown and close button, the
// banner, and what listeners and presenters hear.
#include "platform/engine/log.h"
#include "platform/services/ads_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// Everything the network says, as one text per call, in order.
class Recorder final : public AdsListener, public AdCardPresenter {
public:
    // Listener calls go to heard and presenter calls to shown, so a test can check either stream
    // exactly without the other's lines in between.
    void OnAdReady(std::string_view placement) override { heard.push_back("ready " + std::string(placement)); }
    void OnAdError(std::string_view message) override { heard.push_back("error " + std::string(message)); }
    void OnAdStarted(std::string_view placement) override { heard.push_back("started " + std::string(placement)); }
    void OnAdFinished(std::string_view placement, ShowResult result) override {
        // Indexed by the enum's value, so the names must stay in the order of ShowResult, starting
        // at zero.
        static const char* names[] = {"Failed", "Skipped", "Finished"};
        heard.push_back("finished " + std::string(placement) + " " + names[static_cast<int>(result)]);
    }
    void ShowCard(std::string_view placement, float seconds) override {
        // The cast drops the fraction: a card with 3.75 seconds left is recorded as 3.
        shown.push_back("card " + std::string(placement) + " " + std::to_string(static_cast<int>(seconds)));
    }
    // Only the latest value is kept, since a line per update would swamp the exact comparisons of
    // shown.
    void UpdateCountdown(float secondsLeft) override { lastCountdown = secondsLeft; }
    void HideCard() override { shown.push_back("hide card"); }
    void ShowBanner(BannerPosition position) override {
        shown.push_back(position == BannerPosition::BottomCenter ? "banner bottom" : "banner top");
    }
    void HideBanner() override { shown.push_back("hide banner"); }

    std::vector<std::string> heard;
    std::vector<std::string> shown;
    // Negative until the first countdown arrives, which no real remaining time would be.
    float lastCountdown = -1.0f;
};

// A network with a 1.5 second load delay and 5 second cards, with one recorder attached both as
// listener and as presenter. Tests that need loaded adverts call Start first; the others
// initialise the network themselves to watch the loading.
class AdsNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Init(spdlog::level::off); }
    void Start() {
        network.Initialize("1234567", true);
        network.Update(2.0f);  // past the load delay
        // Drops the "ready" lines from loading, so tests see only what their own shows cause.
        recorder.heard.clear();
    }

    AdsNetwork network{AdsNetworkDef{true, 1.0f, 1.5f, 5.0f, 7}};
    Recorder recorder;
    Connection listening = network.AddListener(recorder);
    Connection presenting = network.AttachPresenter(recorder);
};

TEST_F(AdsNetworkTest, PlacementsBecomeReadyAfterTheLoadDelay) {
    EXPECT_FALSE(network.IsReady(AdPlacement::Video));
    // Time passed before Initialize does not count towards the delay: after these 2 seconds the
    // placements still need the full 1.5 from Initialize, reached below by 1.0 + 0.6.
    network.Update(2.0f);
    EXPECT_FALSE(network.IsReady(AdPlacement::Video)) << "nothing loads before Initialize";

    network.Initialize("1234567", true);
    network.Update(1.0f);
    EXPECT_FALSE(network.IsReady(AdPlacement::RewardedVideo));
    network.Update(0.6f);
    for (auto placement : {AdPlacement::Video, AdPlacement::RewardedVideo, AdPlacement::Banner})
        EXPECT_TRUE(network.IsReady(placement)) << placement;
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"ready video", "ready rewardedVideo", "ready banner"}));
    EXPECT_FALSE(network.IsReady("other"));
}

TEST_F(AdsNetworkTest, ClosingEarlyIsASkipAndWatchingToTheEndFinishes) {
    const struct {
        const char* name;
        float watchSeconds;  // then the close button, if the card is still up
        const char* result;
    } cases[] = {
        {"closed at once", 0.0f, "Skipped"},
        {"closed just before the end", 4.9f, "Skipped"},
        {"watched to the end", 5.0f, "Finished"},
        {"watched longer", 8.0f, "Finished"},
    };
    Start();
    // All cases run on one network, so each also depends on the show before it having ended
    // properly.
    for (const auto& c : cases) {
        recorder.heard.clear();
        recorder.shown.clear();
        network.Update(2.0f);  // the placement loads again after every show
        ASSERT_TRUE(network.Show(AdPlacement::RewardedVideo)) << c.name;
        EXPECT_TRUE(network.IsShowing());
        EXPECT_FALSE(network.IsReady(AdPlacement::RewardedVideo)) << c.name;
        // Half-second steps are exact in floating point, so ten of them make exactly 5 and end the
        // card by themselves. For 4.9 the loop stops after nine steps, at 4.5.
        for (float t = 0; t + 0.5f <= c.watchSeconds; t += 0.5f) network.Update(0.5f);
        // Adds the last 0.4 of the 4.9 case. A new case below 5 seconds must lie above 4.5, or the
        // step would not be positive.
        if (c.watchSeconds > 0 && c.watchSeconds < 5.0f) network.Update(c.watchSeconds - 4.5f);
        network.CloseCard();
        EXPECT_FALSE(network.IsShowing()) << c.name;
        // The exact lists below would show an extra "finished" or "hide card" if this press had
        // any effect.
        network.CloseCard();  // a second press does nothing
        // Reloading falls at different moments, before the show or, in the 8 second case, also
        // after the card has ended, so the "ready" lines are removed before comparing.
        std::erase_if(recorder.heard, [](const std::string& line) { return line.starts_with("ready "); });
        EXPECT_EQ(recorder.heard,
                  (std::vector<std::string>{"started rewardedVideo", std::string("finished rewardedVideo ") + c.result}))
            << c.name;
        EXPECT_EQ(recorder.shown, (std::vector<std::string>{"card rewardedVideo 5", "hide card"})) << c.name;
    }
}

TEST_F(AdsNetworkTest, TheCountdownReachesThePresenter) {
    Start();
    // Called without a placement, Show plays the video one, as the late presenter's card confirms.
    ASSERT_TRUE(network.Show());
    network.Update(1.25f);
    EXPECT_FLOAT_EQ(recorder.lastCountdown, 3.75f);
    EXPECT_FLOAT_EQ(network.CardSecondsLeft(), 3.75f);

    // A presenter attached while the card is up is shown it at once.
    Recorder late;
    // The late presenter gets the time that is left, not the full length: 5 - 1.25 = 3.75,
    // recorded as 3.
    Connection latePresenting = network.AttachPresenter(late);
    EXPECT_EQ(late.shown, (std::vector<std::string>{"card video 3"}));
}

// A refused show still reports an ending: an error first, then "finished" with Failed, both before
// Show returns. A caller waiting for the finish therefore needs no separate path for refusals.
TEST_F(AdsNetworkTest, ShowsThatCannotHappenFailAtOnce) {
    const struct {
        const char* name;
        bool initialise;
        bool fillNothing;
        bool cardAlreadyUp;
        std::string_view placement;
    } cases[] = {
        {"not initialised", false, false, false, AdPlacement::Video},
        {"nothing filled", true, true, false, AdPlacement::RewardedVideo},
        {"another card up", true, false, true, AdPlacement::RewardedVideo},
        {"unknown placement", true, false, false, "bonus"},
        {"banner placement", true, false, false, AdPlacement::Banner},
    };
    for (const auto& c : cases) {
        // A new network for each case, so a card or a fill rate from one cannot affect the next.
        AdsNetwork fresh(AdsNetworkDef{true, c.fillNothing ? 0.0f : 1.0f, 1.0f, 5.0f, 3});
        Recorder listener;
        Connection connection = fresh.AddListener(listener);
        if (c.initialise) fresh.Initialize("1234567", true);
        // Past the 1 second delay, so where adverts fill they are loaded, and the refusal comes
        // from the condition the case names.
        fresh.Update(1.5f);
        if (c.cardAlreadyUp) {
            ASSERT_TRUE(fresh.Show(AdPlacement::Video));
        }
        // Removes the loading reports and the "started" line of the first card, leaving exactly
        // the two lines of the refused show.
        listener.heard.clear();

        EXPECT_FALSE(fresh.Show(c.placement)) << c.name;
        ASSERT_EQ(listener.heard.size(), 2u) << c.name;
        EXPECT_TRUE(listener.heard[0].starts_with("error ")) << c.name;
        EXPECT_EQ(listener.heard[1], "finished " + std::string(c.placement) + " Failed") << c.name;
    }
}

TEST_F(AdsNetworkTest, AnUnfilledNetworkReportsNoFillAndTriesAgain) {
    AdsNetwork empty(AdsNetworkDef{true, 0.0f, 1.0f, 5.0f, 3});
    Recorder listener;
    Connection connection = empty.AddListener(listener);
    empty.Initialize("1234567", true);
    // Each update equals the load delay, so each makes one try per placement; a failed try starts
    // a new wait.
    for (int i = 0; i < 3; ++i) empty.Update(1.0f);
    EXPECT_FALSE(empty.IsReady(AdPlacement::RewardedVideo));
    EXPECT_EQ(listener.heard.size(), 9u);  // three placements, three tries each
    // Placements are tried in the order video, rewarded, banner, so index 1 is the rewarded one of
    // the first round.
    EXPECT_EQ(listener.heard[1], "error No fill for placement \"rewardedVideo\"");

    // The new rate applies to the next try without initialising again.
    empty.SetFillRate(1.0f);
    empty.Update(1.0f);
    EXPECT_TRUE(empty.IsReady(AdPlacement::RewardedVideo));
}

TEST_F(AdsNetworkTest, TheBannerShowsOnceLoadedAndHides) {
    network.SetBannerPosition(BannerPosition::BottomCenter);
    network.Initialize("1234567", true);
    // The request made before loading is remembered, and the banner appears by itself once loaded.
    network.ShowBanner();
    EXPECT_FALSE(network.IsBannerShown());
    network.Update(2.0f);
    EXPECT_TRUE(network.IsBannerShown());
    network.ShowBanner();  // already up: nothing more
    network.HideBanner();
    EXPECT_FALSE(network.IsBannerShown());
    // Hiding a hidden banner tells the presenter nothing, so the list below has one show and one
    // hide.
    network.HideBanner();
    EXPECT_EQ(recorder.shown, (std::vector<std::string>{"banner bottom", "hide banner"}));
}

TEST_F(AdsNetworkTest, AListenerMayLeaveAndShowTheNextAdvertWhileHearing) {
    Start();
    // Changes the listener list and starts a new show from inside a report, the two things a
    // network must withstand while it is still notifying.
    struct Chainer final : AdsListener {
        explicit Chainer(AdsNetwork& network) : network(network) {}
        void OnAdFinished(std::string_view, ShowResult) override {
            // Leaves before showing: a refused show also reports "finished", so a listener still
            // connected would be called again from within its own call.
            self.Disconnect();
            network.Show(AdPlacement::Video);
        }
        AdsNetwork& network;
        Connection self;
    } chainer(network);
    // Connected after construction, because the listener holds the connection it later drops.
    chainer.self = network.AddListener(chainer);

    ASSERT_TRUE(network.Show(AdPlacement::RewardedVideo));
    network.CloseCard();
    EXPECT_TRUE(network.IsShowing()) << "the listener showed the next advert from its report";
    network.CloseCard();
    EXPECT_FALSE(network.IsShowing()) << "the listener that left is not called again";
    // The second show starts inside the report of the first, yet the recorder hears the first
    // one's finish before the second one's start.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"started rewardedVideo", "finished rewardedVideo Skipped",
                                                        "started video", "finished video Skipped"}));

    listening.Disconnect();
    // Long enough to load the video again, so both a "ready" and a "started" line would have been
    // added to the four if the recorder were still listening.
    network.Update(2.0f);
    network.Show(AdPlacement::Video);
    EXPECT_EQ(recorder.heard.size(), 4u) << "a dropped connection hears nothing";
}

}  // namespace
}  // namespace quillet
