/*
 * Turns pointer positions and assigned numbers into one value and mirrors that value in the
 * anchors of the fill and the handle. Changes to the value go through Set, which cleans it, moves
 * the visuals and then may raise the event; pointer input gets there by way of SetFromPointer and
 * SetNormalizedValue.
 */
#include "platform/ui/slider.h"

#include "platform/engine/game_object.h"

#include <cmath>

namespace quillet {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    min = minValue;
    // A reversed range collapses to minValue, for which normalizedValue gives 0 instead of
    // dividing by zero.
    max = maxValue < minValue ? minValue : maxValue;
    Set(current, true);
}

float Slider::Clean(float value) const {
    value = Mathf::Clamp(value, min, max);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float cleaned = Clean(value);
    const bool changed = cleaned != current;
    current = cleaned;
    // Runs even for an unchanged value: going from 0..1 to 0..10 with the value at 1 moves the
    // fill from 1 to 0.1. It comes before the event so listeners find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Emit(current);
}

float Slider::normalizedValue() const { return max > min ? (current - min) / (max - min) : 0.0f; }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(min, max, Mathf::Clamp01(normalized))); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    if (GameObject* fill = fillRect.Get()) {
        RectTransform& t = fill->transform();
        Vector2 lo{0, 0}, hi{1, 1};
        float& from = vertical ? lo.y : lo.x;
        float& to = vertical ? hi.y : hi.x;
        // At 0.25, LeftToRight spans 0 to 0.25 and RightToLeft spans 0.75 to 1.
        if (reversed)
            from = 1 - n;
        else
            to = n;
        t.SetAnchors(lo, hi);
    }
    if (GameObject* handle = handleRect.Get()) {
        RectTransform& t = handle->transform();
        const float at = reversed ? 1 - n : n;
        if (vertical) {
            t.anchorMin.y = t.anchorMax.y = at;
        } else {
            t.anchorMin.x = t.anchorMax.x = at;
        }
    }
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    GameObject* areaObject = &gameObject();
    if (GameObject* fill = fillRect.Get(); fill && fill->parent()) areaObject = fill->parent();
    else if (GameObject* handle = handleRect.Get(); handle && handle->parent()) areaObject = handle->parent();
    const RectTransform& area = areaObject->transform();
    Vector2 local;
    if (!area.WorldToLocal(canvasPoint, local)) return;
    const Rect r = area.rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const float extent = vertical ? r.height : r.width;
    if (extent <= 0) return;
    // Measured from the area's edge: with r.x -100, width 200 and local.x -50, n is 0.25, or 0.75
    // once reversed. Results outside 0..1 are clamped in SetNormalizedValue.
    float n = vertical ? (local.y - r.y) / extent : (local.x - r.x) / extent;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    eventData.useDragThreshold = false;
    SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

}  // namespace quillet
