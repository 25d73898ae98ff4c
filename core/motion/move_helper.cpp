#include "core/motion/move_helper.h"

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

#include <cmath>

namespace quillet {

Sequence MoveHelper::Slide(Ref<GameObject> rect, Vector2 target, float duration, std::function<void()> onArrive) {
    if (!rect) co_return;
    const Vector2 start = rect->transform().anchoredPosition;
    float elapsed = Time::deltaTime();
    while (elapsed < duration) {
        rect->transform().anchoredPosition = Vector2::Lerp(start, target, Mathf::Clamp01(elapsed / duration));
        co_await NextFrame();
        if (!rect) co_return;
        elapsed += Time::deltaTime();
    }
    rect->transform().anchoredPosition = target;
    if (onArrive) onArrive();
}

Sequence MoveHelper::DoLocalMove(Ref<GameObject> rect, Vector2 target) {
    return Slide(std::move(rect), target, MoveDuration, nullptr);
}

Sequence MoveHelper::DoLerp(Vector2 from, Vector2 to, std::function<void(Vector2)> onStep) {
    float elapsed = Time::deltaTime();
    while (elapsed < MoveDuration) {
        if (onStep) onStep(Vector2::Lerp(from, to, Mathf::Clamp01(elapsed / MoveDuration)));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    if (onStep) onStep(to);
}

Sequence MoveHelper::DoLocalScale(Ref<GameObject> transform, Vector2 target) {
    if (!transform) co_return;
    const Vector2 start = transform->transform().localScale;
    float elapsed = Time::deltaTime();
    while (elapsed < MoveDuration) {
        transform->transform().localScale = Vector2::Lerp(start, target, Mathf::Clamp01(elapsed / MoveDuration));
        co_await NextFrame();
        if (!transform) co_return;
        elapsed += Time::deltaTime();
    }
    transform->transform().localScale = target;
}

float MoveHelper::NlerpDegrees(float fromDegrees, float toDegrees, float t) {
    // A rotation by θ about z is the unit quaternion (cos θ/2, sin θ/2); only w and z are non-zero.
    const float toRadians = Mathf::PI / 180.0f;
    float w0 = std::cos(fromDegrees * toRadians / 2), z0 = std::sin(fromDegrees * toRadians / 2);
    float w1 = std::cos(toDegrees * toRadians / 2), z1 = std::sin(toDegrees * toRadians / 2);
    if (w0 * w1 + z0 * z1 < 0) {  // q and −q are the same rotation: take the one on the short side
        w1 = -w1;
        z1 = -z1;
    }
    const float w = w0 + (w1 - w0) * t, z = z0 + (z1 - z0) * t;
    // atan2 does the normalising; the result is the same turn as the normalised quaternion.
    float degrees = 2 * std::atan2(z, w) / toRadians;
    // Stay on the same turn as the start, so a rotation near 360 does not jump back to near 0.
    while (degrees - fromDegrees > 180) degrees -= 360;
    while (degrees - fromDegrees < -180) degrees += 360;
    return degrees;
}

Sequence MoveHelper::DoRotation(Ref<GameObject> transform, float targetDegrees, std::function<void()> onComplete) {
    if (!transform) co_return;
    const float start = transform->transform().localRotation;
    float elapsed = Time::deltaTime();
    while (elapsed < RotationDuration) {
        transform->transform().localRotation = NlerpDegrees(start, targetDegrees, elapsed / RotationDuration);
        co_await NextFrame();
        if (!transform) co_return;
        elapsed += Time::deltaTime();
    }
    transform->transform().localRotation = targetDegrees;
    if (onComplete) onComplete();
}

Sequence MoveHelper::DoDelayedCall(float seconds, std::function<void()> callback) {
    co_await Wait(seconds);
    if (callback) callback();
}

SequenceHandle MoveHelper::DelayedCall(Component& owner, float seconds, std::function<void()> callback) {
    return owner.StartSequence(DoDelayedCall(seconds, std::move(callback)));
}

}  // namespace quillet
