#include "platform/world2d/world_tweens.h"

#include "platform/engine/game_object.h"
#include "platform/world2d/world_space.h"

namespace quillet::WorldTween {

// The tween belongs to `object`, so the raw pointer in the callbacks never outlives it.
TweenHandle Move(GameObject* object, Vector2 end, float duration) {
    return Tween::To(
        object, std::function<Vector2()>([object] { return WorldSpace::Position(*object); }),
        std::function<void(Vector2)>([object](Vector2 p) { WorldSpace::SetPosition(*object, p); }), end, duration);
}

TweenHandle MoveY(GameObject* object, float endY, float duration) {
    return Tween::To(
        object, std::function<float()>([object] { return WorldSpace::Position(*object).y; }),
        std::function<void(float)>([object](float y) {
            WorldSpace::SetPosition(*object, {WorldSpace::Position(*object).x, y});
        }),
        endY, duration);
}

TweenHandle MoveLocal(GameObject* object, Vector2 end, float duration) {
    return Tween::To(
        object, std::function<Vector2()>([object] { return WorldSpace::LocalPosition(*object); }),
        std::function<void(Vector2)>([object](Vector2 p) { WorldSpace::SetLocalPosition(*object, p); }), end,
        duration);
}

}  // namespace quillet::WorldTween
