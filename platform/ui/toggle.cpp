/*
 * Keeps an on/off state and shows it through the alpha of the mark's tint; clicks go through
 * SetIsOn, which updates the mark before it raises the event.
 */
#include "platform/ui/toggle.h"

namespace quillet {

void Toggle::Awake() {
    Selectable::Awake();
    ShowMark();
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Emit(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowMark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->tint.a = on ? 1.0f : 0.0f;
}

}  // namespace quillet
