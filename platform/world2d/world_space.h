#pragma once
// The root of a world-space layer under the play camera. Objects below it are placed in world units
// (x right, y up, the origin at the root's centre): one unit is UnitSize reference units, so a root
// of 1080 × 1920 shows 7.2 × 12.8 units, the view of a camera of size 6.4. Each level below the root
// adds its parent's translation only; rotation and scale act on the object itself.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace quillet {

class GameObject;

class WorldSpace final : public Component {
public:
    static constexpr float UnitSize = 150;

    // Position relative to the parent, in world units.
    static Vector2 LocalPosition(const GameObject& object);
    static void SetLocalPosition(GameObject& object, Vector2 position);
    // Position relative to the nearest WorldSpace root above the object.
    static Vector2 Position(const GameObject& object);
    static void SetPosition(GameObject& object, Vector2 position);
    // Size of the object's rectangle in world units.
    static void SetSize(GameObject& object, Vector2 size);

    // A canvas point (reference units, as pointer events carry) in this layer's world units; false
    // when the layer is not laid out.
    bool CanvasToWorld(Vector2 canvas, Vector2& world) const;
    // A world point of this layer on the canvas (reference units).
    Vector2 WorldToCanvas(Vector2 world) const;
};

}  // namespace quillet
