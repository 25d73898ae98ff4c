#pragma once
// The process-wide holder of the current game's themes and of the theme in force. It follows the
// current game: when UserProgress.CurrentGameId changes, the game's list is loaded and its stored
// theme (or the first one) becomes current. Every assignment of the current theme is announced by
// ThemeChanged, which bricks, theme appliers and preview tiles listen to.
#include "core/themes/theme_data.h"
#include "platform/engine/event.h"

#include <memory>
#include <string>
#include <vector>

namespace quillet {

using ThemeRef = std::shared_ptr<const ThemePreset>;

class ThemeController {
public:
    // The single instance; the first call loads the current game's themes and starts following
    // UserProgress.
    static ThemeController& Instance();
    // Forgets the instance (with UserProgress::Unload, as at the end of a run).
    static void Unload();

    ThemeController();
    ThemeController(const ThemeController&) = delete;
    ThemeController& operator=(const ThemeController&) = delete;

    // Null only when the current game's collection failed to load before any theme was current.
    const ThemeRef& CurrentTheme() const { return currentTheme; }
    // Raises ThemeChanged, also for the theme already current. Does not store the choice.
    void SetCurrentTheme(ThemeRef theme);
    // Stores the current theme as the current game's choice.
    void SaveCurrentTheme();
    // A copy of the current game's list, in display order.
    std::vector<ThemeRef> GetThemes() const { return themes; }
    const std::string& currentGameId() const { return gameId; }

    bool IsThemePurchased(const ThemePreset& theme) const;
    // A theme may be used when it is free or unlocked.
    bool IsThemeUsable(const ThemePreset& theme) const { return theme.price.IsFree() || IsThemePurchased(theme); }
    // Records the unlock, then raises ThemePurchased.
    void OnThemePurchased(const ThemeRef& theme);

    Event<const ThemePreset&> ThemeChanged;
    Event<const ThemePreset&> ThemePurchased;

private:
    void LoadThemeCollection();
    void OnProgressUpdate();

    std::vector<ThemeRef> themes;
    ThemeRef currentTheme;
    std::string gameId;
    Connection progressUpdate;
};

}  // namespace quillet
