/*
 * Waits out the limit as a coroutine, then runs the callback.
 */
#include "screens/common/interstitial_give_up.h"

namespace quillet {

Sequence InterstitialGiveUp(std::function<void()> giveUp) {
    co_await WaitRealtime(InterstitialGiveUpSeconds);
    giveUp();
}

}  // namespace quillet
