#pragma once
// Taps on the field's columns to input events. It sits over the column backgrounds, which are
// siblings in column order, so the index of the object under the pointer among its siblings is its
// column: a press moves the falling brick there, every drag event over a column moves it again (not
// over the object named "FieldBackground"), and the release drops it.
#include "core/input/input_controller.h"
#include "platform/ui/pointer_handlers.h"

#include <string_view>

namespace quillet {

class TapInputController : public InputController,
                           public IPointerDownHandler,
                           public IDragHandler,
                           public IPointerUpHandler {
public:
    static constexpr std::string_view FieldBackgroundName = "FieldBackground";

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace quillet
