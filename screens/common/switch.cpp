/*
 * Shows an on/off setting and flips it on a tap. No copy of the state is kept: Flip writes through
 * setOn and Redraw reads back through isOn, so the picture follows what is stored.
 */
#include "screens/common/switch.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

void Switch::Start() {
    if (auto* button = GetComponent<Button>()) click = button->onClick.Subscribe(this, [this] { Flip(); });
    Redraw();
}

void Switch::Flip() {
    setOn(!isOn());
    Redraw();
}

void Switch::Redraw() {
    const bool on = isOn();
    GameObject* knob = stwitchButton.Get();
    // Running tweens are stopped before new ones start, otherwise quick taps would leave two
    // pulling the same knob or colour in opposite directions.
    if (knob) KillTweens(knob);
    if (Image* handle = imageHandle.Get()) {
        KillTweens(handle);
        UiTween::Color(handle, Utility::HexToColor(on ? "29d2af" : "6b6185"), 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
    }
    if (Image* background = imageBg.Get()) {
        KillTweens(background);
        UiTween::Color(background, Utility::HexToColor(on ? "16958e" : "3b3253"), 0.15f).SetEase(Ease::OutCubic).SetUpdate(true);
    }
    if (Image* picture = icon.Get()) picture->sprite = spriteIcon[on ? 1 : 0];
    if (knob) UiTween::AnchorPosX(knob, on ? KnobOnX : KnobOffX, 0.2f).SetUpdate(true);
}

}  // namespace quillet
