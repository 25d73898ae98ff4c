#pragma once
// Templates of the theme picker, registered as resources: the picker popup "ThemePanel" (a canvas
// of its own above the scene when built without a parent; game time stands still while it is open),
// its tile "ThemePreview", and the palette button "ThemePaletteButton" that opens it.
#include <string_view>

namespace quillet {

class GameObject;

inline constexpr std::string_view ThemePanelResource = "ThemePanel";
inline constexpr std::string_view ThemePreviewResource = "ThemePreview";
inline constexpr std::string_view ThemePaletteButtonResource = "ThemePaletteButton";

GameObject* BuildThemePreview(GameObject* parent);
GameObject* BuildThemePanel(GameObject* parent);
GameObject* BuildThemePaletteButton(GameObject* parent);
void RegisterThemePickerTemplates();

}  // namespace quillet
