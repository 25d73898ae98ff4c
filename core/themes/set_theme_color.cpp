/*
 * Turns a colour type and a list index into one colour of the theme and puts it on the object's
 * graphic. UpdateColor runs at start if a theme is set and again on each ThemeChanged; when Pick
 * fails, the graphic keeps its colour.
 */
#include "core/themes/set_theme_color.h"

#include "core/themes/theme_controller.h"
#include "platform/ui/graphic.h"

#include <spdlog/spdlog.h>

namespace quillet {

bool SetThemeColor::Pick(const ThemePreset& theme, ColorType type, int index, Color& out) {
    switch (type) {
        case ColorType::Text: out = theme.text; return true;
        case ColorType::Background: out = theme.backgroundColor; return true;
        case ColorType::Field: out = theme.fieldColor; return true;
        case ColorType::Label: out = theme.labelColors.At(index); return true;
        case ColorType::Sprite: out = theme.spriteColors.At(index); return true;
        case ColorType::Empty: out = theme.emptyColor; return true;
        case ColorType::Button: out = theme.buttonColors.At(index); return true;
    }
    // Reached when the type holds a number with no enumerator, such as 7; out is left untouched.
    return false;
}

void SetThemeColor::Start() {
    auto& themes = ThemeController::Instance();
    if (const auto& theme = themes.CurrentTheme()) UpdateColor(*theme);
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset& theme) { UpdateColor(theme); });
}

void SetThemeColor::UpdateColor(const ThemePreset& theme) {
    auto* graphic = GetComponent<Graphic>();
    if (!graphic) return;
    Color color;
    // Logged rather than thrown: this runs inside the theme-change broadcast, which must reach
    // every other listener.
    if (!Pick(theme, colorType, index, color)) {
        spdlog::error("SetThemeColor on '{}': colorType {} is out of range (0 to 6)", name(),
                      static_cast<int>(colorType));
        return;
    }
    // With setAlpha false only red, green and blue change: a graphic at alpha 0.5 stays at 0.5
    // whatever the theme's alpha.
    graphic->color = setAlpha ? color : color.WithAlpha(graphic->color.a);
}

}  // namespace quillet
