#pragma once
// A value between minValue and maxValue shown by a fill rectangle (and an optional handle). Pressing
// or dragging on the fill area sets the value from the pointer position.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace quillet {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Its anchors are set from the value; its parent is the fill area pointer positions are read in.
    Ref<GameObject> fillRect;
    Ref<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return min; }
    float maxValue() const { return max; }
    void SetRange(float minValue, float maxValue);
    float value() const { return current; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 canvasPoint);
    float min = 0, max = 1, current = 0;
};

}  // namespace quillet
