#pragma once
// The theme picker: a panel of preview tiles of the current game's themes. Clicking a tile makes its
// theme current at once, also a locked one (trying is free); a locked theme shows the unlock buttons,
// a usable one the play button. Closing the picker goes back to the last usable theme it showed and
// stores that one as the game's choice.
#include "core/hud/panel.h"
#include "core/themes/theme_controller.h"

#include <string>
#include <vector>

namespace quillet {

class GameObject;
class MonetizeButton;
class ThemePreview;

class ThemePanel : public Panel {
public:
    std::string themePreviewTemplate = "ThemePreview";  // resource of a tile
    Ref<GameObject> themePreviewParent;                  // container of the tiles
    Ref<GameObject> playButton;                          // shown while the current theme may be used
    Ref<MonetizeButton> monetizeButton;                  // shown while it is locked
    int maxPresetsCount = 8;
    int tileColumns = 2;
    float tileSpacing = 36;

    const std::vector<Ref<ThemePreview>>& Previews() const { return previews; }
    const ThemeRef& LastAvailableTheme() const { return lastAvailableTheme; }

    void Show() override;
    void Hide() override;

protected:
    void Start() override;

private:
    void CreateTiles();
    void PlaceTile(GameObject& tile, int index) const;
    void UpdatePresets();
    void UpdateButtons();
    void OnThemeClick(ThemePreview& tile);
    void OnPurchaseComplete();

    std::vector<Ref<ThemePreview>> previews;
    std::vector<Connection> tileClicks;
    ThemeRef lastAvailableTheme;
    Connection purchaseComplete;
    bool tilesCreated = false;
};

}  // namespace quillet
