/*
 * Shows a video on request when ownership, the shared interval and readiness all allow it.
 */
#include "shell/ads/show_ads.h"

#include "platform/engine/time.h"
#include "platform/services/ads_network.h"
#include "shell/ads/placement_id.h"
#include "shell/services/platform_links.h"

namespace quillet {

void ShowAds::Show() {
    if (IsNoAdsUnlocked()) return;
    AdsNetwork& network = PlatformLinks::Ads();
    // With an interval of 30 and a last video at 100, a call at 129 is refused and one at 130 may
    // show. A refused call leaves the time unchanged.
    if (Time::unscaledTime() - lastAdsTime < interval || !network.IsReady(PlacementId::Video)) return;
    lastAdsTime = Time::unscaledTime();
    network.Show(PlacementId::Video);
}

}  // namespace quillet
