#pragma once
// A screen that shows an interstitial advert before it goes on waits for the advert to close, but not
// for ever: an advert that never reports its end must not hold the screen. Started on the screen's
// controller, so it ends with it.
#include "platform/engine/sequence.h"

#include <functional>

namespace quillet {

// Real time the advert may take before the screen goes on without it.
inline constexpr float InterstitialGiveUpSeconds = 60;

// After InterstitialGiveUpSeconds of real time, calls `giveUp`.
Sequence InterstitialGiveUp(std::function<void()> giveUp);

}  // namespace quillet
