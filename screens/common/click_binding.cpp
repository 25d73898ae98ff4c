/*
 * Attaches an action to a button by adding a component that subscribes to its clicks.
 */
#include "screens/common/click_binding.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace quillet {

void ClickBinding::Awake() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    click = button->onClick.Subscribe(this, [this] {
        // Target and action are read at click time, as OnClick sets them only after adding the
        // component.
        if (target && action) action();
    });
}

void screen::OnClick(Button* button, Component* target, std::function<void()> action) {
    if (!button) return;
    auto* binding = button->gameObject().AddComponent<ClickBinding>();
    binding->target = target;
    binding->action = std::move(action);
}

}  // namespace quillet
