#pragma once
// Base of the controls (Button, Toggle, Slider, InputField): the interactable switch and the colour
// tint of the target graphic for the normal, pressed and disabled states. The tint changes only when
// the state does: on a press or release, a switch of this control or of a CanvasGroup above, a new
// parent; nothing is looked at per frame.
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

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted by the state; when unset, the Graphic on the same object (looked up at Awake).
    Ref<Graphic> targetGraphic;

    // This control's own switch.
    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    // interactable, and no CanvasGroup above has switched interaction off.
    bool IsInteractable() const { return isInteractable && groupsAllow; }
    bool isPressed() const { return pressed; }
    // Takes in a change of the groups above and tints again (CanvasGroup calls it on a change).
    void RefreshInteraction();
    // Tints again after `transition` or `colors` changed.
    void ApplyTint();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override { RefreshInteraction(); }
    // Once the builder has set the target graphic and the transition.
    void Start() override { ApplyTint(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { RefreshInteraction(); }

private:
    bool isInteractable = true;
    bool groupsAllow = true;
    bool pressed = false;
};

}  // namespace quillet
