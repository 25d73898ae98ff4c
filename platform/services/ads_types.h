#pragma once
// Names and results shared by the ads network, the advertising facade and their callers.
#include <string_view>

namespace quillet {

// Placements of the ads network.
struct AdPlacement {
    static constexpr std::string_view Video = "video";                  // skippable interstitial video
    static constexpr std::string_view RewardedVideo = "rewardedVideo";  // pays only when watched to the end
    static constexpr std::string_view Banner = "banner";
};

// How a shown advert ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class BannerPosition { BottomCenter, TopCenter };

}  // namespace quillet
