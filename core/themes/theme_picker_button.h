#pragma once
// The palette button beside pause: a toggle that opens the theme picker and reads on while it is
// open. Without a picker set, it builds one from `panelResource` as a canvas of its own above the
// scene when it starts.
#include "platform/engine/component.h"

#include <string>

namespace quillet {

class ThemePanel;

class ThemePickerButton : public Component {
public:
    Ref<ThemePanel> panel;
    std::string panelResource = "ThemePanel";

protected:
    void Start() override;
};

}  // namespace quillet
