/*
 * Counts an advert's time down and returns a result only from the call that ends it.
 */
#include "platform/services/ad_card.h"

namespace quillet {

void AdCard::Open(std::string_view name, float seconds) {
    placement.assign(name);
    secondsLeft = seconds;
    open = true;
}

std::optional<ShowResult> AdCard::Advance(float unscaledDt) {
    if (!open) return std::nullopt;
    secondsLeft -= unscaledDt;
    if (secondsLeft > 0.0f) return std::nullopt;
    // Overshoot is dropped: 0.1 s left and a 0.25 s step leave 0, not -0.15.
    secondsLeft = 0.0f;
    open = false;
    return ShowResult::Finished;
}

std::optional<ShowResult> AdCard::Close() {
    if (!open) return std::nullopt;
    open = false;
    return secondsLeft > 0.0f ? ShowResult::Skipped : ShowResult::Finished;
}

}  // namespace quillet
