/*
 * Passes the screens' advert requests to the network and turns its end-of-show notices into the
 * facade's three events. `pending` records which kind of advert the facade has on screen: a show
 * sets it, OnAdFinished clears it, and further shows are turned away in between.
 */
#include "platform/services/ads_facade.h"

#include "platform/settings/settings.h"

#include <spdlog/spdlog.h>

namespace quillet {

AdsFacade::AdsFacade(AdsNetwork& network) : network(network), listening(network.AddListener(*this)) {}

AdsFacade& AdsFacade::Instance() {
    static AdsFacade facade(AdsNetwork::Instance());
    return facade;
}

void AdsFacade::GrantConsent() {
    network.SetConsent(true);
    // The facade is usable from the first consent on, whether or not an ad component started it.
    const auto& ads = Settings::Current().ads;
    // Only the first Initialize has an effect, so granting consent again is harmless.
    network.Initialize(ads.gameId, ads.testMode);
}

void AdsFacade::ShowBannerAtBottom() {
    if (AdsRemoved()) {
        // Hiding also withdraws the wish for a banner, so one that is still loading will not
        // appear later.
        network.HideBanner();
        return;
    }
    network.SetBannerPosition(BannerPosition::BottomCenter);
    network.ShowBanner(AdPlacement::Banner);
}

void AdsFacade::HideBanner() { network.HideBanner(); }

bool AdsFacade::IsInterstitialReady() const { return !AdsRemoved() && network.IsReady(AdPlacement::Video); }

bool AdsFacade::IsRewardedReady() const { return network.IsReady(AdPlacement::RewardedVideo); }

void AdsFacade::ShowInterstitial() {
    if (pending != Pending::None) {
        spdlog::warn("An advert asked through the facade is still showing; the interstitial is not shown.");
        return;
    }
    // `pending` is set only after Show succeeds. A refused show also sends a Failed end, which
    // OnAdFinished ignores while `pending` is None, so the event below is raised once.
    if (!AdsRemoved() && network.Show(AdPlacement::Video)) {
        pending = Pending::Interstitial;
        return;
    }
    InterstitialCompleted.Emit();
}

void AdsFacade::ShowRewarded() {
    if (pending != Pending::None) {
        spdlog::warn("An advert asked through the facade is still showing; the rewarded advert is not shown.");
        return;
    }
    if (network.Show(AdPlacement::RewardedVideo)) {
        pending = Pending::Rewarded;
        return;
    }
    RewardedSkipped.Emit();
}

void AdsFacade::OnAdFinished(std::string_view placement, ShowResult result) {
    // Only one card is up at a time, so the next end of our placement is the card this facade opened.
    if (pending == Pending::Interstitial && placement == AdPlacement::Video) {
        // Cleared before the event, so that a handler can ask for the next advert straight away.
        pending = Pending::None;
        InterstitialCompleted.Emit();
    } else if (pending == Pending::Rewarded && placement == AdPlacement::RewardedVideo) {
        pending = Pending::None;
        if (result == ShowResult::Finished)
            RewardedCompleted.Emit();
        else
            RewardedSkipped.Emit();
    }
}

}  // namespace quillet
