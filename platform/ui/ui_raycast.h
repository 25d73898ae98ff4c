#pragma once
// Finds what a pointer touches: the top-most graphic (drawn last) with raycastTarget under a canvas
// point. Inactive objects and everything under a CanvasGroup with blocksRaycasts off are skipped.
#include "platform/engine/math.h"

namespace quillet {

class GameObject;
class World;

GameObject* RaycastTopmost(const World& world, Vector2 canvasPoint);

// The rectangle `object` covers on the canvas (canvas units, y up).
Rect CanvasRectOf(const GameObject& object);
// True when a touch at the centre of `object` lands on it or on one of its children: it is shown and
// nothing drawn above it covers its centre.
bool TouchReaches(const World& world, const GameObject& object);

}  // namespace quillet
