#pragma once
// An interstitial video at most once per interval (unscaled seconds, shared by every ShowAds of the
// run), never in the first interval after launch, never with "no_ads".
#include "platform/engine/component.h"

namespace quillet {

class ShowAds final : public Component {
public:
    float interval = 30;
    // Unscaled time of the last video shown by any ShowAds.
    static inline float lastAdsTime = 0;

    void Show();
};

}  // namespace quillet
