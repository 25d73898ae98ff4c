#pragma once
// Sets up the banner at the bottom centre and shows it once its placement is ready, unless the
// player owns "no_ads".
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/ads_listener.h"

#include <string>

namespace quillet {

class BannerAdsController final : public Component, private AdsListener {
public:
    // Per-platform game identifiers (settings); the Android one is used.
    std::string iOSGameId;
    std::string androidGameId;
    std::string otherGameId;

protected:
    void Awake() override;
    void OnDestroy() override { listening.Disconnect(); }

private:
    void OnAdReady(std::string_view placement) override;

    Connection listening;
};

}  // namespace quillet
