#pragma once
// Vertical scrolling of the ranking table: dragging on the viewport moves the content strip, which
// keeps its top edge between the viewport's top and the point where its last shown row meets the
// viewport's bottom. A flick glides on and slows down.
#include "platform/engine/component.h"
#include "platform/ui/pointer_handlers.h"

namespace quillet {

class RankingScroll final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float Deceleration = 6;  // share of the glide speed lost per second

    Ref<GameObject> content;
    float rowHeight = 120;
    float viewportHeight = 1300;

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
