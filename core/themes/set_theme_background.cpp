#include "core/themes/set_theme_background.h"

#include "core/themes/theme_controller.h"
#include "platform/art/art_library.h"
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
    // A picture the art library cannot draw would leave the backdrop out: the plain colour then.
    image->sprite = ArtLibrary::Instance().Has(theme.backgroundSprite) ? theme.backgroundSprite : std::string();
    image->color = theme.backgroundColor;
}

}  // namespace quillet
