/*
 * Searches the canvas trees from the front to the back for the object under a point.
 * RaycastTopmost tries the roots last to first, and HitIn descends each tree, carrying the
 * parent's matrix and rectangle along. TouchReaches casts at the centre given by CanvasRectOf and
 * climbs from the hit through its parents.
 */
#include "platform/ui/ui_raycast.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

GameObject* HitIn(GameObject& object, const Affine& parentWorld, const Rect& parentRect, Vector2 point) {
    if (object.IsMarkedDestroyed() || !object.activeInHierarchy()) return nullptr;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts)
        return nullptr;
    const RectTransform& t = object.transform();
    const Rect rect = t.RectIn(parentRect);
    const Affine world = parentWorld * t.LocalMatrixIn(parentRect);
    // Later children are drawn over earlier ones and over the parent, so they are asked first.
    // This comes before the object's own rectangle test, so a child reaching outside its parent
    // can still be hit.
    for (std::size_t i = object.childCount(); i-- > 0;)
        if (auto* hit = HitIn(*object.GetChild(i), world, rect, point)) return hit;
    // A zero determinant has no inverse. A scale of 0.001 on both axes gives 1e-6 and still
    // passes.
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return nullptr;  // scaled to nothing
    const Vector2 local = world.Inverse().Apply(point);
    if (!rect.Contains(local)) return nullptr;
    for (auto& component : object.components()) {
        auto* graphic = component->As<Graphic>();
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled()) return &object;
    }
    return nullptr;
}

}  // namespace

GameObject* RaycastTopmost(const World& world, Vector2 canvasPoint) {
    static std::vector<GameObject*> roots;  // reused: raycasts allocate nothing
    Canvas::CollectRoots(world, roots);
    for (std::size_t i = roots.size(); i-- > 0;)
        if (auto* hit = HitIn(*roots[i], Affine{}, world.canvasRect, canvasPoint)) return hit;
    return nullptr;
}

Rect CanvasRectOf(const GameObject& object) {
    const RectTransform& rect = object.transform();
    const Rect local = rect.rect();
    const Affine world = rect.WorldMatrix();
    // Two opposite corners are mapped; min and abs restore the order when a negative scale swaps
    // them. Their midpoint stays the object's centre under rotation too, which TouchReaches relies
    // on.
    const Vector2 a = world.Apply({local.x, local.y});
    const Vector2 b = world.Apply({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool TouchReaches(const World& world, const GameObject& object) {
    for (const GameObject* hit = RaycastTopmost(world, CanvasRectOf(object).Center()); hit; hit = hit->parent())
        if (hit == &object) return true;
    return false;
}

}  // namespace quillet
