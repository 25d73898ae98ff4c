/*
 * Maps world units to UI rectangles by scaling with UnitSize. Positions in a layer are sums of
 * local positions up to its WorldSpace root, and SetPosition undoes that sum for the parent.
 */
#include "platform/world2d/world_space.h"

#include "platform/engine/game_object.h"

namespace quillet {

Vector2 WorldSpace::LocalPosition(const GameObject& object) { return object.transform().anchoredPosition / UnitSize; }

void WorldSpace::SetLocalPosition(GameObject& object, Vector2 position) {
    RectTransform& rect = object.transform();
    // Both anchors sit at the parent's centre, so the offset counts from there: 2 units become
    // 300.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = position * UnitSize;
}

Vector2 WorldSpace::Position(const GameObject& object) {
    Vector2 sum;
    // The root's own offset is not added; asked about the root itself, the result is zero.
    for (const GameObject* o = &object; o && !o->GetComponent<WorldSpace>(); o = o->parent()) sum += LocalPosition(*o);
    return sum;
}

void WorldSpace::SetPosition(GameObject& object, Vector2 position) {
    const GameObject* parent = object.parent();
    const Vector2 origin = parent && !parent->GetComponent<WorldSpace>() ? Position(*parent) : Vector2{};
    SetLocalPosition(object, position - origin);
}

void WorldSpace::SetSize(GameObject& object, Vector2 size) { object.transform().sizeDelta = size * UnitSize; }

bool WorldSpace::CanvasToWorld(Vector2 canvas, Vector2& world) const {
    Vector2 local;
    // On failure `world` is left untouched.
    if (!transform().WorldToLocal(canvas, local)) return false;
    // Local space has its origin at the pivot; the layer's origin is the rectangle's centre.
    const Rect rect = transform().rect();
    world = (local - rect.Center()) / UnitSize;
    return true;
}

Vector2 WorldSpace::WorldToCanvas(Vector2 world) const {
    return transform().WorldMatrix().Apply(transform().rect().Center() + world * UnitSize);
}

}  // namespace quillet
