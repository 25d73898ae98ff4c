#pragma once
// Swipes and drags to input events. A press raises Touch; a drag raises one Left or Right for every
// moveThreshold units of horizontal travel, at most one per drag event; a release without a drag step
// is a flick (beyond swipeThreshold: Left or Right) or a tap (Down). Positions are canvas reference
// units. It must take the clicks itself: give its object a graphic over whatever else takes clicks.
#include "core/input/input_controller.h"
#include "platform/engine/math.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class PointerInputController : public InputController,
                               public IPointerDownHandler,
                               public IPointerClickHandler,
                               public IDragHandler {
public:
    float swipeThreshold = 20;
    float moveThreshold = 80;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Vector2 lastMoveCallback{0, 0};  // where the press was, or the last drag step
    bool isMoved = false;            // a drag step was taken since the press
};

}  // namespace quillet
