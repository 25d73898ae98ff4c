#pragma once
// Tweens of world-space positions (WorldSpace units), owned by the object they move: they stop when
// it is destroyed or its tweens are killed.
#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace quillet {

class GameObject;

namespace WorldTween {

TweenHandle Move(GameObject* object, Vector2 end, float duration);
TweenHandle MoveY(GameObject* object, float endY, float duration);
// The object's own position relative to its parent.
TweenHandle MoveLocal(GameObject* object, Vector2 end, float duration);

}  // namespace WorldTween
}  // namespace quillet
