#pragma once
// How a profile icon or a ball skin is unlocked.
namespace quillet {

enum class CostType {
    Default = 0,  // free, no price shown
    Coin = 1,
    Gem = 2,
    Ads = 3,  // three finished rewarded adverts
};

// Rewarded adverts that unlock an item priced in adverts.
inline constexpr int kAdsToUnlock = 3;

}  // namespace quillet
