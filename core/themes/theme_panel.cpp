/*
 * Runs the picker: makes a fixed pool of tiles once, fills them from the current game's list at
 * each Show, and swaps the play and unlock buttons as the current theme changes. A tile click goes
 * to the ThemeController first and then to UpdateButtons, which notes the last usable theme. Hide
 * reads that note to undo the trial of a locked theme.
 */
#include "core/themes/theme_panel.h"

#include "core/hud/monetize_button.h"
#include "core/themes/theme_preview.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/set_shown.h"

#include <algorithm>

namespace quillet {

void ThemePanel::Start() {
    Panel::Start();
    CreateTiles();
}

void ThemePanel::CreateTiles() {
    if (tilesCreated) return;
    // Set before the loop, so when a tile cannot be made the pool stays at the size it reached and
    // is not built again.
    tilesCreated = true;
    for (int i = 0; i < maxPresetsCount; ++i) {
        GameObject* object = Resources::Instantiate(themePreviewTemplate, themePreviewParent.Get());
        if (!object) return;  // logged by Resources
        auto* tile = object->GetComponent<ThemePreview>();
        if (!tile) return;
        tileClicks.push_back(tile->Click.Subscribe(this, [this](ThemePreview& clicked) { OnThemeClick(clicked); }));
        PlaceTile(*object, i);
        object->SetActive(false);
        previews.emplace_back(tile);
    }
}

// Lays tiles out in rows from the top centre of the parent, each row centred on the full column
// count. With two columns, 420 by 250 tiles and spacing 36, index 3 has column 0.5 and row 1, so
// it lands at x 228, y -286.
void ThemePanel::PlaceTile(GameObject& tile, int index) const {
    const int columns = std::max(1, tileColumns);
    auto& rect = tile.transform();
    const Vector2 size = rect.sizeDelta;
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    const float row = static_cast<float>(index / columns);
    rect.SetAnchor({0.5f, 1});
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {column * (size.x + tileSpacing), -row * (size.y + tileSpacing)};
}

void ThemePanel::Show() {
    UpdatePresets();
    Panel::Show();
}

void ThemePanel::UpdatePresets() {
    // Covers a Show that comes before Start; whichever call is second does nothing.
    CreateTiles();
    const auto themes = ThemeController::Instance().GetThemes();
    const std::size_t shown = std::min(themes.size(), previews.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (!previews[i]) continue;
        previews[i]->SetTheme(themes[i]);
        previews[i]->gameObject().SetActive(true);
    }
    for (std::size_t i = shown; i < previews.size(); ++i) SetShown(previews[i], false);
    // One subscription however often the picker opens, so one purchase is recorded once.
    if (monetizeButton && !purchaseComplete.Connected())
        purchaseComplete = monetizeButton->PurchaseComplete.Subscribe(this, [this] { OnPurchaseComplete(); });
    // Comes after the subscription because SetPrice, called inside, may complete a purchase at
    // once, and OnPurchaseComplete has to hear it.
    UpdateButtons();
}

void ThemePanel::UpdateButtons() {
    SetShown(playButton, false);
    SetShown(monetizeButton, false);
    auto& themes = ThemeController::Instance();
    // A copy rather than the reference CurrentTheme returns, so the preset stays the same and
    // alive through the calls below.
    const ThemeRef theme = themes.CurrentTheme();
    if (!theme) return;
    if (!themes.IsThemeUsable(*theme)) {
        // Progress already stored may cover the price: the purchase then completes in this call.
        if (monetizeButton) monetizeButton->SetPrice(theme->name, theme->price);
        if (!themes.IsThemeUsable(*theme)) {
            SetShown(monetizeButton, true);
            return;
        }
    }
    lastAvailableTheme = theme;
    SetShown(playButton, true);
}

void ThemePanel::OnThemeClick(ThemePreview& tile) {
    if (!tile.Theme()) return;
    ThemeController::Instance().SetCurrentTheme(tile.Theme());
    UpdateButtons();
}

void ThemePanel::OnPurchaseComplete() {
    auto& themes = ThemeController::Instance();
    const ThemeRef theme = themes.CurrentTheme();
    if (!theme) return;
    // The unlock is recorded before UpdateButtons runs, which then finds the theme usable and
    // shows the play button.
    themes.OnThemePurchased(theme);
    lastAvailableTheme = theme;
    themes.SaveCurrentTheme();
    UpdateButtons();
}

void ThemePanel::Hide() {
    Panel::Hide();
    for (auto& tile : previews) SetShown(tile, false);
    auto& themes = ThemeController::Instance();
    // A theme of another game's list (the game changed since) is never brought back.
    const auto list = themes.GetThemes();
    // Compares pointers, not names, so a theme of the same name from another game's list does not
    // match. Nothing is set or stored when no usable theme was noted.
    if (!lastAvailableTheme || std::find(list.begin(), list.end(), lastAvailableTheme) == list.end()) return;
    themes.SetCurrentTheme(lastAvailableTheme);
    themes.SaveCurrentTheme();
}

}  // namespace quillet
