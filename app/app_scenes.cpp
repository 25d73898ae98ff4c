#include "app/app_scenes.h"

#include "core/bricks/numbered_brick_template.h"
#include "core/themes/theme_picker_templates.h"
#include "games/countdown/count_down_effects.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin_art.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/shell_scenes.h"
#include "screens/services/leaderboard_view.h"
#include "shell/profile/game_data.h"

namespace quillet {

void RegisterAppScenes(const AppOptions&) {
    auto& art = ArtLibrary::Instance();
    RegisterBuiltinArt(art);
    RegisterCountDownArt(art);
    RegisterNumberedBrickTemplate();
    RegisterThemePickerTemplates();
    RegisterCountDownEffects();
    RegisterShellScenes();
    RegisterPlaceholderScenes();
    CreateServiceOverlays();
}

RunTotals CollectRunTotals() {
    RunTotals totals;
    if (auto* manager = PlayManager::instance.Get()) {
        totals.score = manager->score;
        totals.stars = manager->stars;
    }
    totals.coins = GameData::Coin();
    return totals;
}

}  // namespace quillet
