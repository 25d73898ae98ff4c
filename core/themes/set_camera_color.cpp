/*
 * Paints the backdrop graphic at start if a theme is already set, then repaints it on each theme
 * change; an object without a Graphic is left alone.
 */
#include "core/themes/set_camera_color.h"

#include "core/themes/theme_controller.h"
#include "platform/ui/graphic.h"

namespace quillet {

void SetCameraColor::Start() {
    auto& themes = ThemeController::Instance();
    if (const auto& theme = themes.CurrentTheme()) UpdateColor(*theme);
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset& theme) { UpdateColor(theme); });
}

void SetCameraColor::UpdateColor(const ThemePreset& theme) {
    if (auto* backdrop = GetComponent<Graphic>()) backdrop->color = theme.backgroundColor;
}

}  // namespace quillet
