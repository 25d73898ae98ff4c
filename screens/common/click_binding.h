#pragma once
// Ties a button of a scene to an action of its controller: the action runs on every click while the
// controller lives (a click after the controller was destroyed does nothing).
//     screen::OnClick(playButton, ctrHome, [ctrHome] { ctrHome->ClickPlay(); });
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

#include <functional>

namespace quillet {

class Button;

class ClickBinding final : public Component {
public:
    std::function<void()> action;
    Ref<Component> target;

protected:
    void Awake() override;

private:
    Connection click;
};

namespace screen {
void OnClick(Button* button, Component* target, std::function<void()> action);
}  // namespace screen

}  // namespace quillet
