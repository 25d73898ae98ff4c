#pragma once
// A button that pays with a rewarded advert shows whether one can be watched now. Asking wakes the ads
// network (ADManager starts it on first use), so a screen asks every frame while its offer is up:
// the advert then loads while the player looks, and the button opens once it has.
namespace quillet {

class CanvasGroup;

// A rewarded advert is loaded and would be shown at once.
bool RewardedAdvertReady();
// Full strength and pressable while `ready`; dimmed and closed to presses otherwise.
void ShowRewardedOffer(CanvasGroup* group, bool ready);

}  // namespace quillet
