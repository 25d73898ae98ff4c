#include "core/input/pointer_input_controller.h"

namespace quillet {

void PointerInputController::OnPointerDown(PointerEventData& eventData) {
    isMoved = false;
    lastMoveCallback = eventData.position;
    // The finger on the field is the touch a drop needs, as a press on a column is in a tapped game.
    OnTouch();
}

void PointerInputController::OnDrag(PointerEventData& eventData) {
    const float d = eventData.position.x - lastMoveCallback.x;
    if (d >= moveThreshold)
        OnRight();
    else if (d <= -moveThreshold)
        OnLeft();
    else
        return;
    // The rest of a long jump is dropped: with a threshold of 80, one event 200 units along raises
    // one Right, and the next step counts from 200.
    lastMoveCallback = eventData.position;
    isMoved = true;
}

void PointerInputController::OnPointerClick(PointerEventData& eventData) {
    if (isMoved) return;
    const float d = eventData.position.x - eventData.pressPosition.x;
    if (d > swipeThreshold)
        OnRight();
    else if (d < -swipeThreshold)
        OnLeft();
    else
        OnDown();
}

}  // namespace quillet
