/*
 * Chooses the tint of the target graphic from the switches and the press: each handler updates its
 * flag and ends in ApplyTint, except OnDisable.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace quillet {

void Selectable::SetInteractable(bool value) {
    if (isInteractable == value) return;
    isInteractable = value;
    ApplyTint();
}

void Selectable::RefreshInteraction() {
    groupsAllow = CanvasGroup::AllowsInteraction(gameObject());
    ApplyTint();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed = false;
    // Written directly, since ApplyTint would leave a switched-off control in the disabled colour.
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->tint = colors.normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    // Disabled wins over pressed. Switching off keeps `pressed`, so switching on again mid-press
    // shows the pressed colour.
    if (!IsInteractable())
        g->tint = colors.disabledColor;
    else
        g->tint = pressed ? colors.pressedColor : colors.normalColor;
}

}  // namespace quillet
