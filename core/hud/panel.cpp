/*
 * Lets the toggle's value drive visibility: hide buttons write to the toggle, whose change event
 * then calls Show or Hide, so toggle and panel stay in step.
 */
#include "core/hud/panel.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace quillet {

void Panel::Start() {
    WireToggle();
    hideClicks.clear();
    for (auto& button : hideButtons)
        if (button) hideClicks.push_back(button->onClick.Subscribe(this, [this] { OnHideClick(); }));
}

void Panel::WireToggle() {
    // With a null new toggle nothing is assigned below, so the old one must be dropped here or it
    // would go on driving the panel.
    toggleChanged.Disconnect();
    if (showToggle)
        toggleChanged = showToggle->onValueChanged.Subscribe(this, [this](bool on) { on ? Show() : Hide(); });
}

void Panel::SetShowToggle(Toggle* toggle) {
    showToggle = toggle;
    WireToggle();
}

void Panel::OnHideClick() {
    // Through the toggle, so that it reads off again; a panel without one hides directly.
    if (showToggle)
        showToggle->SetIsOn(false);
    else
        Hide();
}

void Panel::Show() {
    if (content) content->SetActive(true);
}

void Panel::Hide() {
    if (content) content->SetActive(false);
}

}  // namespace quillet
