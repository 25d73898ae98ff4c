#pragma once
// Finds what a pointer touches: the top-most graphic (drawn last) with raycastTarget under a canvas
// point. Inactive objects and everything under a CanvasGroup with blocksRaycasts off are skipped.
#include "platform/engine/math.h"

namespace quillet {

class GameObject;
class World;

GameObject* RaycastTopmost(const World& world, Vector2 canvasPoint);

}  // namespace quillet
