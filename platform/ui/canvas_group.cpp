#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"

namespace quillet {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace quillet
