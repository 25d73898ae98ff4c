/*
 * Answers advert ownership from the current user progress on every call, caching nothing.
 */
#include "shell/ads/placement_id.h"

#include "core/state/user_progress.h"

namespace quillet {

bool IsNoAdsUnlocked() { return UserProgress::Current().IsItemPurchased(kNoAdsItem); }

}  // namespace quillet
