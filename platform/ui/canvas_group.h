#pragma once
// Opacity group: multiplies the alpha of everything below it (nested groups multiply), and can make
// its subtree non-interactable or invisible to pointer events.
#include "platform/engine/component.h"

namespace quillet {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when this object or an ancestor has a group that is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace quillet
