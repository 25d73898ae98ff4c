/*
 * At start it hands the Toggle on its own object to the theme panel, first building that panel
 * from panelResource if none is set.
 */
#include "core/themes/theme_picker_button.h"

#include "core/themes/theme_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/ui/toggle.h"

#include <spdlog/spdlog.h>

namespace quillet {

void ThemePickerButton::Start() {
    auto* toggle = GetComponent<Toggle>();
    if (!toggle) {
        spdlog::error("ThemePickerButton on '{}' needs a Toggle on the same object", name());
        return;
    }
    toggle->SetIsOnWithoutNotify(false);
    // The panel stays null when nothing is built or the built object has no ThemePanel; the toggle
    // is then left unlinked.
    if (!panel)
        if (GameObject* built = Resources::Instantiate(panelResource)) panel = built->GetComponent<ThemePanel>();
    if (panel) panel->SetShowToggle(toggle);
}

}  // namespace quillet
