/*
 * Passes a group's interaction changes down to the controls below it, and answers by walking
 * upwards whether an object may interact.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/selectable.h"

#include <vector>

namespace quillet {

void CanvasGroup::SetInteractable(bool value) {
    if (isInteractable == value) return;
    isInteractable = value;
    RefreshControlsBelow();
}

void CanvasGroup::RefreshControlsBelow() {
    static std::vector<Selectable*> controls;  // reused: a change allocates nothing once grown
    controls.clear();
    gameObject().GetComponentsInChildren(controls);
    for (Selectable* control : controls) control->RefreshInteraction();
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // The walk includes the object itself. One blocking group is enough: an interactable group
    // nested inside it cannot lift the block.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->applies && !group->isInteractable) return false;
    return true;
}

}  // namespace quillet
