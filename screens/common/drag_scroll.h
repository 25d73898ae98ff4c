#pragma once
// Vertical scrolling of a list of rows of one height (the ranking table, the game statistics):
// dragging on the viewport moves the content strip, which keeps its top edge between the viewport's
// top and the point where its last row of shown children meets the viewport's bottom. A flick glides on and
// slows down.
#include "platform/engine/component.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class DragScroll final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float Deceleration = 6;  // share of the glide speed lost per second

    Ref<GameObject> content;
    float rowHeight = 120;
    // Shown children side by side on one row (a list laid out in columns).
    int columns = 1;

    // The height of this object, the viewport, as laid out for the window now.
    float ViewportHeight() const;

    // The farthest the strip can move up for the rows now shown.
    float MaxOffset() const;
    float Offset() const;
    void SetOffset(float offset);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float velocity = 0;
    bool dragging = false;
};

}  // namespace quillet
