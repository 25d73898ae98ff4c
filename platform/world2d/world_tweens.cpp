#include "platform/world2d/world_tweens.h"

#include "platform/engine/game_object.h"
#include "platform/world2d/world_space.h"

namespace quillet::WorldTween {
namespace {

// The tweens are driven by a payload, not closures over get and set: one pickup falling or one row
// moving starts a tween without touching the heap.
Vector2 Between(const TweenPayload& p, float eased) { return p.start + (p.end - p.start) * eased; }

void ReadPosition(TweenPayload& p) { p.start = WorldSpace::Position(*p.target); }
void WritePosition(const TweenPayload& p, float eased) { WorldSpace::SetPosition(*p.target, Between(p, eased)); }

// Only the height moves: the object keeps any x it is given meanwhile.
void WriteY(const TweenPayload& p, float eased) {
    WorldSpace::SetPosition(*p.target, {WorldSpace::Position(*p.target).x, Between(p, eased).y});
}

void ReadLocal(TweenPayload& p) { p.start = WorldSpace::LocalPosition(*p.target); }
void WriteLocal(const TweenPayload& p, float eased) { WorldSpace::SetLocalPosition(*p.target, Between(p, eased)); }

// The tween belongs to `object`, so the payload's pointer to it never outlives it.
TweenHandle Start(GameObject* object, Vector2 end, float duration, void (*read)(TweenPayload&),
                  void (*write)(const TweenPayload&, float)) {
    TweenPayload payload;
    payload.target = object;
    payload.end = end;
    payload.read = read;
    payload.write = write;
    return Tween::Service().Add(object, duration, payload);
}

}  // namespace

TweenHandle Move(GameObject* object, Vector2 end, float duration) {
    return Start(object, end, duration, ReadPosition, WritePosition);
}

TweenHandle MoveY(GameObject* object, float endY, float duration) {
    return Start(object, {0, endY}, duration, ReadPosition, WriteY);
}

TweenHandle MoveLocal(GameObject* object, Vector2 end, float duration) {
    return Start(object, end, duration, ReadLocal, WriteLocal);
}

}  // namespace quillet::WorldTween
