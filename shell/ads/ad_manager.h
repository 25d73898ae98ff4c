#pragma once
// Rewarded videos with a result callback, and the interstitial on the default placement, over the
// ads network. A rewarded request always gets exactly one answer: the show result of the advert it
// asked for, or Failed at once when no advert was ready.
#include "platform/engine/event.h"
#include "platform/services/ads_listener.h"
#include "shell/lifetime/singleton.h"

#include <functional>
#include <string>

namespace quillet {

class ADManager final : public Singleton<ADManager>, private AdsListener {
public:
    using ShowCallback = std::function<void(ShowResult)>;

    std::string gameId;
    std::string myPlacementId = "rewardedVideo";
    bool testMode = true;

    // An advert is ready on the default placement.
    bool IsReady() const;
    // Readiness of the placement ShowRewardedVideo asks for.
    bool IsRewardedReady() const;
    void ShowInterstitialAd();
    void ShowRewardedVideo(ShowCallback callback);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAdFinished(std::string_view placement, ShowResult result) override;

    // The callback of the rewarded request waiting for its advert to finish.
    ShowCallback action;
    Connection listening;
};

}  // namespace quillet
