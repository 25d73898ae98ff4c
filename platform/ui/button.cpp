/*
 * Turns a pointer click into onClick, dropping it when the button is not interactable.
 */
#include "platform/ui/button.h"

namespace quillet {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Emit();
}

}  // namespace quillet
