#pragma once
// Base of the controls (Button, Toggle, Slider, InputField): the interactable switch and the colour
// tint of the target graphic for the normal, pressed and disabled states.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted by the state; when unset, the Graphic on the same object (looked up at Awake).
    Ref<Graphic> targetGraphic;

    // interactable, and no CanvasGroup above has switched interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();
    bool pressed = false;
};

}  // namespace quillet
