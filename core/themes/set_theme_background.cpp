#include "core/themes/set_theme_background.h"

#include "core/themes/theme_controller.h"
#include "platform/ui/image.h"

namespace quillet {

void SetThemeBackground::Start() {
    image = GetComponent<Image>();
    auto& themes = ThemeController::Instance();
    if (const auto& theme = themes.CurrentTheme()) UpdateColor(*theme);
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset& theme) { UpdateColor(theme); });
}

void SetThemeBackground::UpdateColor(const ThemePreset& theme) {
    if (!image) return;
    image->sprite = theme.backgroundSprite;
    image->color = theme.backgroundColor;
}

}  // namespace quillet
