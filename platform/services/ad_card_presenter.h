#pragma once
// Draws what the ads network shows: the full-screen test card (with its countdown and a close button
// that calls AdsNetwork::CloseCard) and the banner. The network runs the same without a presenter.
#include "platform/services/ads_types.h"

#include <string_view>

namespace quillet {

class AdCardPresenter {
public:
    virtual ~AdCardPresenter() = default;
    virtual void ShowCard(std::string_view placement, float seconds) = 0;
    // Called on every network update while the card is up.
    virtual void UpdateCountdown(float secondsLeft) = 0;
    virtual void HideCard() = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace quillet
