#pragma once
// Opacity group: multiplies the alpha of everything below it (nested groups multiply), and can make
// its subtree non-interactable or invisible to pointer events.
#include "platform/engine/component.h"

namespace quillet {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    bool interactable() const { return isInteractable; }
    // Switches interaction of the controls below on or off; they take their new state (and tint) now.
    void SetInteractable(bool value);

    // False when this object or an ancestor has a group that is not interactable.
    static bool AllowsInteraction(const GameObject& object);

protected:
    // A group that allows interaction changes nobody's answer by coming or going.
    void OnEnable() override {
        applies = true;
        if (!isInteractable) RefreshControlsBelow();
    }
    void OnDisable() override {
        applies = false;
        if (!isInteractable) RefreshControlsBelow();
    }

private:
    // The controls keep whether the groups above allow them: they are told here, on a change, instead
    // of each walking its parents every frame.
    void RefreshControlsBelow();
    bool isInteractable = true;
    bool applies = false;  // enabled on an active object: also false while it is being destroyed
};

}  // namespace quillet
