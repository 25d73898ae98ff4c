#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace quillet {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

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

// Every frame: interactable and the groups above may change at any time.
void Selectable::Update() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed = false;
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->tint = colors.normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    if (!IsInteractable())
        g->tint = colors.disabledColor;
    else
        g->tint = pressed ? colors.pressedColor : colors.normalColor;
}

}  // namespace quillet
