/*
 * Links the advert manager's readiness to the look and response of an offer button; a missing
 * manager counts as not ready.
 */
#include "screens/common/rewarded_offer.h"

#include "platform/ui/canvas_group.h"
#include "shell/ads/ad_manager.h"

namespace quillet {
namespace {

constexpr float DimmedAlpha = 0.5f;

}  // namespace

bool RewardedAdvertReady() {
    const ADManager* ads = ADManager::Instance();
    return ads && ads->IsRewardedReady();
}

// Sets all three properties both ways, so repeated calls can close an offer again as well as open
// it.
void ShowRewardedOffer(CanvasGroup* group, bool ready) {
    if (!group) return;
    group->alpha = ready ? 1.0f : DimmedAlpha;
    group->SetInteractable(ready);
    group->blocksRaycasts = ready;
}

}  // namespace quillet
