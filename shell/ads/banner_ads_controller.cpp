/*
 * Prepares the banner when the scene starts and shows it from OnAdReady, which is reached through
 * the network's report or directly from Awake.
 */
#include "shell/ads/banner_ads_controller.h"

#include "platform/services/ads_network.h"
#include "platform/settings/settings.h"
#include "shell/ads/placement_id.h"
#include "shell/services/platform_links.h"

namespace quillet {

void BannerAdsController::Awake() {
    const AdsSettings& ads = Settings::Current().ads;
    iOSGameId = ads.iosGameId;
    androidGameId = ads.androidGameId;
    otherGameId = ads.otherGameId;
    // The identifiers are copied before this return, so they are filled even where adverts are
    // unsupported.
    if (!AdsNetwork::IsSupported()) return;
    AdsNetwork& network = PlatformLinks::Ads();
    network.SetBannerPosition(BannerPosition::BottomCenter);
    // Subscribed before Initialize, so readiness reported during that call is not missed.
    listening = network.AddListener(*this);
    network.Initialize(androidGameId, Settings::Current().ads.testMode);
    // The placement may have loaded before this scene: the network reports readiness only once.
    if (network.IsReady(PlacementId::Banner)) OnAdReady(PlacementId::Banner);
}

void BannerAdsController::OnAdReady(std::string_view placement) {
    // Ownership is checked at the moment of showing, so an unlock after Awake still holds back a
    // banner that loads later.
    if (placement != PlacementId::Banner || IsNoAdsUnlocked()) return;
    PlatformLinks::Ads().ShowBanner(placement);
}

}  // namespace quillet
