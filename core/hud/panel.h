#pragma once
// A panel shown and hidden by a toggle: switching `showToggle` on shows it, off hides it, and each of
// `hideButtons` switches the toggle off. The theme picker derives from it.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <vector>

namespace quillet {

class Button;
class GameObject;
class Toggle;

class Panel : public Component {
public:
    Ref<Toggle> showToggle;
    std::vector<Ref<Button>> hideButtons;
    Ref<GameObject> content;  // what is shown and hidden

    virtual void Show();
    virtual void Hide();

    // Replaces showToggle, also after the panel has started (a button placed later opens it).
    void SetShowToggle(Toggle* toggle);

protected:
    // Wires the toggle and the hide buttons; subclasses that override it call it first.
    void Start() override;

private:
    void WireToggle();
    void OnHideClick();

    Connection toggleChanged;
    std::vector<Connection> hideClicks;
};

}  // namespace quillet
