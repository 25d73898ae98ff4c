#pragma once
// A clickable control: onClick fires on a click (release over the button that got the down) while
// the button is interactable.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace quillet {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace quillet
