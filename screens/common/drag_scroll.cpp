/*
 * Moves a content strip with the finger and lets it glide after release. Dragging and gliding both
 * go through SetOffset, which clamps against the rows shown at that moment.
 */
#include "screens/common/drag_scroll.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

#include <algorithm>
#include <cmath>

namespace quillet {

float DragScroll::MaxOffset() const {
    GameObject* strip = content.Get();
    if (!strip) return 0;
    int shown = 0;
    for (std::size_t i = 0; i < strip->childCount(); ++i) shown += strip->GetChild(i)->activeSelf() ? 1 : 0;
    const int perRow = std::max(columns, 1);
    // Rounds up to whole rows: 7 shown children in 3 columns make (7 + 2) / 3 = 3 rows, 360 high
    // at 120 each, so a viewport of 300 leaves 60 to scroll.
    const int rows = (shown + perRow - 1) / perRow;
    return std::max(0.0f, rows * rowHeight - ViewportHeight());
}

float DragScroll::ViewportHeight() const { return transform().rect().height; }

float DragScroll::Offset() const { return content ? content->transform().anchoredPosition.y : 0; }

void DragScroll::SetOffset(float offset) {
    if (GameObject* strip = content.Get()) strip->transform().anchoredPosition.y = std::clamp(offset, 0.0f, MaxOffset());
}

void DragScroll::OnEnable() {
    velocity = 0;
    SetOffset(0);
}

void DragScroll::OnBeginDrag(PointerEventData&) {
    dragging = true;
    velocity = 0;
}

void DragScroll::OnDrag(PointerEventData& eventData) {
    SetOffset(Offset() + eventData.delta.y);
    // The lower bound avoids dividing by a zero frame time.
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
    velocity = eventData.delta.y / dt;
}

void DragScroll::OnEndDrag(PointerEventData&) { dragging = false; }

void DragScroll::Update() {
    if (dragging || velocity == 0) return;
    const float dt = Time::unscaledDeltaTime();
    SetOffset(Offset() + velocity * dt);
    // A frame of 1/60 s keeps 90% of the speed; the bound of 0 keeps a frame longer than 1/6 s
    // from reversing the glide.
    velocity *= std::max(0.0f, 1 - Deceleration * dt);
    if (std::fabs(velocity) < 20 || Offset() <= 0 || Offset() >= MaxOffset()) velocity = 0;
}

}  // namespace quillet
