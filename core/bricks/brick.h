#pragma once
// A clickable cell of a field: a user-interface rectangle with a background image whose colour is
// the brick's colour. The count-down game also uses plain bricks for its column backgrounds.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class Image;

class Brick : public Component, public IPointerClickHandler {
public:
    // Raised with this brick when it is clicked.
    Event<Brick&> PointerClick;

    // The background image (set in the template).
    Ref<Image> sprite;

    // The brick's own rectangle.
    RectTransform& rectTransform() const { return transform(); }

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace quillet
