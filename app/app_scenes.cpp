#include "app/app_scenes.h"

#include "app/breaker_play.h"
#include "core/core_templates.h"
#include "core/daily/daily_clock.h"
#include "core/daily/daily_mode.h"
#include "core/hosting/game_host.h"
#include "core/contract/hosted_game.h"
#include "core/hosting/preset_game_host.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_art.h"
#include "games/countdown/count_down_effects.h"
#include "games/hosted_games.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/world.h"
#include "platform/services/ads_facade.h"
#include "shell/ads/placement_id.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/shell_scenes.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/panel_resources.h"
#include "screens/play/play_games.h"
#include "screens/scenes.h"
#include "screens/services/leaderboard_view.h"
#include "screens/play/popup_hint.h"
#include "profile/game_data.h"

namespace quillet {

void RegisterAppScenes(const AppOptions& options) {
    auto& art = ArtLibrary::Instance();
    RegisterBuiltinArt(art);
    RegisterCountDownArt(art);
    RegisterThemeArt(art);
    RegisterCoreTemplates();
    RegisterCountDownEffects();
    RegisterHostedGames();
    RegisterBreakerPlay();
    RegisterOverlayResources();
    RegisterShellScenes();
    RegisterMainScreens();
    RegisterHomePanels();
    CreateServiceOverlays();
    // A game outside the presets has a host of its own; the selector shows the others first. (The
    // session manager brings the overlay, whose resource is registered by now.)
    if (FindPlayGame(options.game)) {
        if (auto* manager = PlayManager::Instance()) manager->playGame = options.game;
    } else if (!options.game.empty()) {
        PresetGameHost::RequestGame(options.game);
    }
    if (options.daily) DailyMode::Set(true);
    if (const auto date = ParseDate(options.dailyDate)) DailyClock::Set([day = *date] { return day; });
    // Banners and interstitials ask the purchases: "no_ads" stops them for good.
    AdsFacade::Instance().SetAdsRemoved(&IsNoAdsUnlocked);
    // A player at the window is shown each game's hint on its first play. Runs that play themselves,
    // replay or record input, or draw nothing go on exactly as they did before hints (a recording
    // replays the same with or without them).
    PopupHint::SetFirstPlayHints(!options.headless && !options.bot && options.replayFile.empty() &&
                                 options.recordFile.empty());
}

RunTotals CollectRunTotals() {
    RunTotals totals;
    if (auto* manager = PlayManager::instance.Get()) {
        totals.score = manager->score;
        totals.stars = manager->stars;
    }
    totals.coins = GameData::Coin();
    totals.gameOvers = HostedGame::GameOverCount();
    const GameHost* host = World::HasCurrent() ? FindObjectOfType<GameHost>() : nullptr;
    if (const HostedGame* game = host ? host->CurrentGame() : nullptr) {
        totals.game = game->GameId();
        // A game that ends on its host's panel keeps its score to itself: the session never sees it.
        if (!game->EndsOnResult()) {
            totals.score = game->Score();
            totals.stars = game->Stars();
        }
    } else {
        // Outside the play scene: the game played last, which the next play scene shows.
        totals.game = UserProgress::Current().CurrentGameId();
    }
    return totals;
}

}  // namespace quillet
