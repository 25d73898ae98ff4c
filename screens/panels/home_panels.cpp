/*
 * Registers the panel art, then the themes' art, in one call.
 */
#include "screens/panels/home_panels.h"

#include "core/themes/theme_art.h"
#include "screens/art/panel_art.h"

namespace quillet {

void RegisterHomePanels() {
    RegisterPanelArt();
    RegisterThemeArt();
}

}  // namespace quillet
