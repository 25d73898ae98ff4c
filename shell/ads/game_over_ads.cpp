/*
 * Tries to show a video on each enable; if none is ready, that chance passes without waiting or
 * retrying.
 */
#include "shell/ads/game_over_ads.h"

#include "platform/services/ads_network.h"
#include "shell/ads/placement_id.h"
#include "shell/services/platform_links.h"

namespace quillet {

void GameOverAds::OnEnable() {
    if (IsNoAdsUnlocked()) return;
    AdsNetwork& network = PlatformLinks::Ads();
    if (network.IsReady(PlacementId::Video)) network.Show(PlacementId::Video);
}

}  // namespace quillet
