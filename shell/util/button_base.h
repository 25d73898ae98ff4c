#pragma once
// The press effect every button of the app carries: put it on the button's object. A finger down
// shrinks the target to 0.95, a finger up springs it back to 1; both run on unscaled time, so they
// work while the game is paused. The click itself is the button's.
#include "platform/engine/component.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class ButtonBase final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    ButtonBase() = default;
    // With isOtherTarget the first child moves, not the button itself.
    explicit ButtonBase(bool isOtherTarget) : isOtherTarget(isOtherTarget) {}

    bool isOtherTarget = false;
    // The object that moves; chosen when the component is created.
    Ref<GameObject> target;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace quillet
