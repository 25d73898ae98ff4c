#pragma once
// The advertising facade the screens call: consent, the banner at the bottom, interstitials on the
// "video" placement and rewarded adverts on "rewardedVideo", with three events. After every rewarded
// show asked through the facade exactly one of RewardedCompleted (watched to the end) or
// RewardedSkipped (closed early, or it could not be shown) is raised; InterstitialCompleted is
// raised when an interstitial closes, or at once when it could not be shown.
//
// Once the player has bought the removal of adverts (the query set with SetAdsRemoved answers true)
// no banner shows and no interstitial plays, at once and for good: the banner is taken down, an
// interstitial is never ready and a show completes at once. Rewarded adverts stay: the player asks
// for them.
#include "platform/engine/event.h"
#include "platform/services/ads_listener.h"
#include "platform/services/ads_network.h"

#include <functional>

namespace quillet {

class AdsFacade final : private AdsListener {
public:
    // `network` must outlive the facade.
    explicit AdsFacade(AdsNetwork& network);
    AdsFacade(const AdsFacade&) = delete;
    AdsFacade& operator=(const AdsFacade&) = delete;

    // The facade of the running game, on AdsNetwork::Instance().
    static AdsFacade& Instance();

    // Asked before every banner and interstitial; set by the layer that knows the purchases.
    void SetAdsRemoved(std::function<bool()> query) { adsRemoved = std::move(query); }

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
    bool AdsRemoved() const { return adsRemoved && adsRemoved(); }

    AdsNetwork& network;
    Pending pending = Pending::None;
    std::function<bool()> adsRemoved;
    Connection listening;
};

}  // namespace quillet
