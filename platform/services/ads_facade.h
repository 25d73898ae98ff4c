#pragma once
// The advertising facade the screens call: consent, the banner at the bottom, interstitials on the
// "video" placement and rewarded adverts on "rewardedVideo", with three events. After every rewarded
// show asked through the facade exactly one of RewardedCompleted (watched to the end) or
// RewardedSkipped (closed early, or it could not be shown) is raised; InterstitialCompleted is
// raised when an interstitial closes, or at once when it could not be shown.
#include "platform/engine/event.h"
#include "platform/services/ads_listener.h"
#include "platform/services/ads_network.h"

namespace quillet {

class AdsFacade final : private AdsListener {
public:
    // `network` must outlive the facade.
    explicit AdsFacade(AdsNetwork& network);
    AdsFacade(const AdsFacade&) = delete;
    AdsFacade& operator=(const AdsFacade&) = delete;

    // The facade of the running game, on AdsNetwork::Instance().
    static AdsFacade& Instance();

    void GrantConsent();
    void ShowBannerAtBottom();
    void HideBanner();
    bool IsInterstitialReady() const;
    void ShowInterstitial();
    bool IsRewardedReady() const;
    void ShowRewarded();

    Event<> RewardedCompleted;
    Event<> RewardedSkipped;
    Event<> InterstitialCompleted;

private:
    enum class Pending { None, Interstitial, Rewarded };
    void OnAdFinished(std::string_view placement, ShowResult result) override;

    AdsNetwork& network;
    Pending pending = Pending::None;
    Connection listening;
};

}  // namespace quillet
