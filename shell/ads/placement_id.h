#pragma once
// Placement names of the ads network as the app's advert components use them.
#include "platform/services/ads_types.h"

#include <string_view>

namespace quillet {

struct PlacementId {
    static constexpr std::string_view Video = AdPlacement::Video;
    static constexpr std::string_view RewardedVideo = AdPlacement::RewardedVideo;
    static constexpr std::string_view Banner = AdPlacement::Banner;
};

// The unlocked item that switches off the banner and the interstitial videos.
inline constexpr std::string_view kNoAdsItem = "no_ads";

// True while the player owns "no_ads".
bool IsNoAdsUnlocked();

}  // namespace quillet
