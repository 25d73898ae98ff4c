/*
 * Places a piece at the sum of a target point and an offset, so the finger can move one while an
 * animation moves the other. Lift and FlyHome switch to a new target and rewrite the offset so
 * that the sum stays the same, then a lerp carries the offset to its end value. Both stop the
 * running motions first, since two lerps would write the same offset.
 */
#include "core/motion/piece_drag.h"

#include "core/motion/move_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace quillet {

void PieceDrag::Start() {
    if (!cached) CacheRestingPlace();
}

// Called while the piece is lifted or flying, this would make its place and scale of that moment
// the new home.
void PieceDrag::CacheRestingPlace() {
    cachedPosition = transform().anchoredPosition;
    cachedScale = transform().localScale;
    targetPosition = cachedPosition;
    currentOffset = {0, 0};
    cached = true;
}

void PieceDrag::Apply() { transform().anchoredPosition = targetPosition + currentOffset; }

void PieceDrag::StopMotions() {
    StopSequence(offsetMotion);
    StopSequence(scaleMotion);
}

void PieceDrag::Lift(Vector2 point) {
    if (!cached) CacheRestingPlace();
    StopMotions();
    lifted = true;
    // The offset starts where the piece rests, so it leaves its place without a jump.
    const Vector2 from = DrawnPosition() - point;
    // Lifted from (100, 0) at point (130, 40), the offset starts at (-30, -40); with
    // verticalOffset 50 it ends at (0, 50), which draws the piece at (130, 90).
    targetPosition = point;
    currentOffset = from;
    offsetMotion = StartSequence(MoveHelper::DoLerp(from, {0, verticalOffset}, [this](Vector2 v) {
        currentOffset = v;
        Apply();
    }));
    scaleMotion = StartSequence(MoveHelper::DoLocalScale(Ref<GameObject>(&gameObject()), {1, 1}));
    Apply();
}

void PieceDrag::Follow(Vector2 point) {
    // A drag event arriving after the release must not pull the piece off its way home.
    if (!lifted) return;
    targetPosition = point;
    Apply();
}

void PieceDrag::FlyHome() {
    if (!cached) CacheRestingPlace();
    StopMotions();
    lifted = false;
    // Keep the piece where it is drawn and let the offset shrink to nothing over the resting place.
    currentOffset = targetPosition - cachedPosition + currentOffset;
    // Changed only after the offset was worked out from the old target: (130, 40) plus (0, 50)
    // with home (100, 0) gives offset (30, 90).
    targetPosition = cachedPosition;
    offsetMotion = StartSequence(MoveHelper::DoLerp(currentOffset, {0, 0}, [this](Vector2 v) {
        currentOffset = v;
        Apply();
    }));
    scaleMotion = StartSequence(MoveHelper::DoLocalScale(Ref<GameObject>(&gameObject()), cachedScale));
    Apply();
}

void PieceDrag::ResetPosition() {
    if (!cached) CacheRestingPlace();
    StopMotions();
    lifted = false;
    targetPosition = cachedPosition;
    currentOffset = {0, 0};
    // A stopped scale motion may have left the scale part way.
    transform().localScale = cachedScale;
    Apply();
}

Vector2 PieceDrag::PointerPoint(Vector2 canvasPosition, float lowestBrickY) const {
    const RectTransform& rect = transform();
    Vector2 local = canvasPosition;
    if (RectTransform* parent = rect.parent()) parent->WorldToLocal(canvasPosition, local);
    // From the parent's pivot to the frame the anchored position is measured in.
    const Vector2 anchorOrigin = rect.localPosition() - rect.anchoredPosition;
    // A lowestBrickY of -50 raises the point by 50.
    return {local.x - anchorOrigin.x, local.y - anchorOrigin.y - lowestBrickY};
}

float PieceDrag::LowestBrickY(float rotationDegrees, std::span<const Vector2> anchoredPositions) {
    if (anchoredPositions.empty()) return 0;
    const float radians = rotationDegrees * Mathf::PI / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Height after the turn: at 90 degrees (20, 5) lands at y = 20. Starting from the first brick,
    // not 0, keeps an all-positive result right.
    float lowest = anchoredPositions.front().x * s + anchoredPositions.front().y * c;
    for (const Vector2 p : anchoredPositions) lowest = std::min(lowest, p.x * s + p.y * c);
    return lowest;
}

}  // namespace quillet
