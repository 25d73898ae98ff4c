/*
 * Moves the content strip by drag and glide. Both go through SetOffset, which clamps to the range
 * MaxOffset works out from the rows now active, so hiding rows shortens the range by itself.
 */
#include "screens/ranking/ranking_scroll.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

#include <algorithm>
#include <cmath>

namespace quillet {

float RankingScroll::MaxOffset() const {
    GameObject* strip = content.Get();
    if (!strip) return 0;
    int rows = 0;
    for (std::size_t i = 0; i < strip->childCount(); ++i) rows += strip->GetChild(i)->activeSelf() ? 1 : 0;
    // Ten rows of 118 make 1180, less than a viewport of 1335, so the result is 0 and the table
    // stays put.
    return std::max(0.0f, rows * rowHeight - viewportHeight);
}

float RankingScroll::Offset() const { return content ? content->transform().anchoredPosition.y : 0; }

void RankingScroll::SetOffset(float offset) {
    if (GameObject* strip = content.Get()) strip->transform().anchoredPosition.y = std::clamp(offset, 0.0f, MaxOffset());
}

void RankingScroll::OnEnable() {
    velocity = 0;
    SetOffset(0);
}

void RankingScroll::OnBeginDrag(PointerEventData&) {
    dragging = true;
    velocity = 0;
}

void RankingScroll::OnDrag(PointerEventData& eventData) {
    SetOffset(Offset() + eventData.delta.y);
    // The floor of one millisecond avoids a division by zero and extreme speeds.
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-3f);
    velocity = eventData.delta.y / dt;
}

void RankingScroll::OnEndDrag(PointerEventData&) { dragging = false; }

void RankingScroll::Update() {
    if (dragging || velocity == 0) return;
    const float dt = Time::unscaledDeltaTime();
    SetOffset(Offset() + velocity * dt);
    // At 1200 units a second and a frame of 1/60 s the strip moves 20 and the speed drops to 1200
    // * 0.9 = 1080. The floor of 0 keeps a long frame from reversing the glide.
    velocity *= std::max(0.0f, 1 - Deceleration * dt);
    if (std::fabs(velocity) < 20 || Offset() <= 0 || Offset() >= MaxOffset()) velocity = 0;
}

}  // namespace quillet
