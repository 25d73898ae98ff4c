/*
 * Paints one picker tile from its theme and the theme controller's state. Starting, enabling, a
 * new theme, a theme change and a purchase all lead to Refresh, which sets the tile's look anew,
 * so repeated calls do no harm. A click is only passed on, with the tile itself, to whoever
 * listens to Click.
 */
#include "core/themes/theme_preview.h"

#include "core/state/user_progress.h"
#include "platform/i18n/translate.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

namespace quillet {

void ThemePreview::Start() {
    if (button) click = button->onClick.Subscribe(this, [this] { Click.Emit(*this); });
    auto& themes = ThemeController::Instance();
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset&) { Refresh(); });
    themePurchased = themes.ThemePurchased.Subscribe(this, [this](const ThemePreset&) { Refresh(); });
    Refresh();
}

void ThemePreview::OnEnable() { Refresh(); }

void ThemePreview::SetTheme(ThemeRef value) {
    theme = std::move(value);
    Refresh();
}

void ThemePreview::Refresh() {
    // The template switches the tile on before SetTheme is called, so a refresh without a theme is
    // normal.
    if (!theme) return;
    for (std::size_t i = 0; i < bricks.size(); ++i)
        if (bricks[i]) bricks[i]->color = theme->buttonColors.At(static_cast<int>(i));
    for (auto& image : background)
        if (image) image->color = theme->fieldColor;

    if (title) {
        title->text = trc("theme", theme->name);
        title->color = theme->text;
    }

    auto& themes = ThemeController::Instance();
    const bool usable = themes.IsThemeUsable(*theme);
    if (token) token->gameObject().SetActive(!usable && theme->price.type == PriceType::Coins);
    if (lock) {
        lock->color = theme->text;
        lock->gameObject().SetActive(!usable);
    }
    if (price) {
        price->color = theme->text;
        // Shows what is left to pay: a price of 5 with a progress of 2 reads "3".
        price->text = usable ? std::string()
                             : std::to_string(theme->price.value -
                                              UserProgress::Current().GetItemPurchaseProgress(theme->name));
    }
    if (ads) {
        ads->color = theme->text;
        ads->gameObject().SetActive(!usable && theme->price.type == PriceType::Ads);
    }
    // Compares the shared presets themselves, not their names.
    const bool current = themes.CurrentTheme() == theme;
    for (auto& mark : checkMarks)
        if (mark) mark->SetActive(current);
}

}  // namespace quillet
