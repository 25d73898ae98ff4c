/*
 * Keeps one controller in a function-local slot, made and loaded on first use and dropped by
 * Unload. Loading picks the list by the game identifier in the progress record, and a progress
 * update loads again only when that identifier differs from the one held. Setting a theme
 * announces it without storing it; SaveCurrentTheme does the storing.
 */
#include "core/themes/theme_controller.h"

#include "core/state/user_progress.h"
#include "core/themes/theme_data_collection.h"

namespace quillet {

namespace {
std::unique_ptr<ThemeController>& Slot() {
    static std::unique_ptr<ThemeController> instance;
    return instance;
}
}  // namespace

ThemeController& ThemeController::Instance() {
    auto& instance = Slot();
    if (!instance) {
        instance = std::make_unique<ThemeController>();
        // Loading is kept out of the constructor so that the slot is already filled: a nested
        // Instance() call finds this object instead of starting another.
        instance->LoadThemeCollection();
    }
    return *instance;
}

void ThemeController::Unload() { Slot().reset(); }

ThemeController::ThemeController() {
    progressUpdate = UserProgress::Current().ProgressUpdate.Subscribe([this] { OnProgressUpdate(); });
}

void ThemeController::LoadThemeCollection() {
    auto& progress = UserProgress::Current();
    gameId = progress.CurrentGameId();
    const auto collection = ThemesCollection::Load(gameId);
    if (!collection) {  // logged by Load; the screen keeps the colours it has
        // The current theme stays, while gameId is already the new one, so later progress updates
        // for the same game do not try the load again.
        themes.clear();
        return;
    }
    themes = collection->themes;
    SetCurrentTheme(collection->Choose(progress.CurrentThemeId()));
}

void ThemeController::OnProgressUpdate() {
    if (UserProgress::Current().CurrentGameId() != gameId) LoadThemeCollection();
}

void ThemeController::SetCurrentTheme(ThemeRef theme) {
    currentTheme = std::move(theme);
    if (currentTheme) ThemeChanged.Emit(*currentTheme);
}

void ThemeController::SaveCurrentTheme() {
    if (currentTheme) UserProgress::Current().SetCurrentThemeId(currentTheme->name);
}

bool ThemeController::IsThemePurchased(const ThemePreset& theme) const {
    return UserProgress::Current().IsItemPurchased(theme.name);
}

void ThemeController::OnThemePurchased(const ThemeRef& theme) {
    if (!theme) return;
    UserProgress::Current().OnItemPurchased(theme->name);
    ThemePurchased.Emit(*theme);
}

}  // namespace quillet
