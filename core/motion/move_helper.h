#pragma once
// Small frame-driven motions for dragged and placed pieces: slide, lerp, scale, turn, delayed call.
// Each returns a sequence the caller starts on one of its own components (DelayedCall starts its
// own); it runs once per frame and ends by itself, or with the component that runs it, in which case
// its completion never runs.
//
// Frame rule of the interpolating motions: the first step (in the call that starts the sequence)
// records the start value and counts the current frame's time step as already elapsed; each later
// frame adds its time step. While elapsed < duration the value is start + (target − start) · progress,
// then it is set to exactly the target. Scaled game time: nothing moves while the time scale is 0.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/sequence.h"

#include <functional>

namespace quillet {

class Component;
class GameObject;

class MoveHelper {
public:
    static constexpr float MoveDuration = 0.1f;
    static constexpr float RotationDuration = 0.15f;

    // The anchored position of `rect`'s rectangle, to `target`. Stops quietly if the object dies.
    static Sequence DoLocalMove(Ref<GameObject> rect, Vector2 target);
    // Calls `onStep` once per frame with the interpolated vector, the last time with `to`.
    static Sequence DoLerp(Vector2 from, Vector2 to, std::function<void(Vector2)> onStep);
    // The local scale of `transform` to `target`.
    static Sequence DoLocalScale(Ref<GameObject> transform, Vector2 target);
    // The local rotation (degrees) of `transform` to `targetDegrees` by normalised linear quaternion
    // interpolation (the shorter way round), then `onComplete` if given.
    static Sequence DoRotation(Ref<GameObject> transform, float targetDegrees, std::function<void()> onComplete);
    // Waits `seconds` of game time, then calls `callback` if given (never in the starting call).
    static Sequence DoDelayedCall(float seconds, std::function<void()> callback);
    // Starts DoDelayedCall on `owner` at once; the call is dropped if `owner` dies or is disabled first.
    static SequenceHandle DelayedCall(Component& owner, float seconds, std::function<void()> callback);

    // Anchored-position slide with a caller-chosen duration, then `onArrive` if given; the bricks slide
    // with this at their own step time.
    static Sequence Slide(Ref<GameObject> rect, Vector2 target, float duration, std::function<void()> onArrive);

    // Rotation in degrees reached at `t` (0..1) by normalised lerp of the two z-axis quaternions.
    static float NlerpDegrees(float fromDegrees, float toDegrees, float t);
};

}  // namespace quillet
