#include "shell/ads/ad_manager.h"

#include "platform/services/ads_network.h"
#include "platform/settings/settings.h"
#include "shell/services/platform_links.h"

#include <spdlog/spdlog.h>

namespace quillet {

void ADManager::Awake() {
    gameId = Settings::Current().ads.gameId;
    testMode = Settings::Current().ads.testMode;
    // Listening from creation on: a request made before the first frame still hears its advert end.
    listening = PlatformLinks::Ads().AddListener(*this);
}

void ADManager::Start() { PlatformLinks::Ads().Initialize(gameId, testMode); }

void ADManager::OnDestroy() {
    listening.Disconnect();
    action = nullptr;
    Singleton<ADManager>::OnDestroy();
}

bool ADManager::IsReady() const { return PlatformLinks::Ads().IsReady(); }

void ADManager::ShowInterstitialAd() {
    if (PlatformLinks::Ads().IsReady()) {
        PlatformLinks::Ads().Show();
        return;
    }
    spdlog::info("Interstitial ad not ready at the moment! Please try again later!");
}

bool ADManager::IsRewardedReady() const { return PlatformLinks::Ads().IsReady(myPlacementId); }

void ADManager::ShowRewardedVideo(ShowCallback callback) {
    // A request still waiting is answered before it is replaced: its caller must not wait for ever.
    if (action) {
        auto waiting = std::move(action);
        action = nullptr;
        waiting(ShowResult::Failed);
    }
    if (IsRewardedReady()) {
        action = std::move(callback);
        PlatformLinks::Ads().Show(myPlacementId);
        return;
    }
    spdlog::info("Rewarded video is not ready at the moment! Please try again later!");
    // Answer at once, so no caller waits for an advert that will never finish.
    action = nullptr;
    if (callback) callback(ShowResult::Failed);
}

void ADManager::OnAdFinished(std::string_view placement, ShowResult result) {
    if (result == ShowResult::Failed) spdlog::warn("The ad did not finish due to an error.");
    // Only the advert the request asked for answers it, and only once.
    if (placement != myPlacementId || !action) return;
    auto callback = std::move(action);
    action = nullptr;
    callback(result);
}

}  // namespace quillet
