// The four falling games (count-down, 2048Bricks, 2048Move, 2048Up) in the app's play scene ("3_Play",
// the selector hosting the game asked for, as --game does), headless (null renderer, in-memory
// preferences), played through the whole app by the flow bot and the game's bot:
//   BM_FallingPlayScene/<id>  frames while the bots play (PLAY AGAIN or a continue after each game
//                             over); budget: median ≤ 25 µs per frame, and no heap allocation in a
//                             steady frame (the brick is steered or falls, no landing resolves, no
//                             tween, star award or effect of an earlier landing is under way).
//                             Beside it, as the baseline of the same run, the same scene with the game
//                             shown and no bot (idle_us_median, and the ratio of the two medians).
//   BM_GameSwitch             the selector's switch to the next falling game: the shown game
//                             destroyed, the next one built and, in the frame after, restored from its
//                             saved state; budget ≤ 5 ms.
#include "app/app_scenes.h"
#include "app/command_line.h"
#include "app/flow_bot.h"
#include "bench/common/alloc_counter.h"
#include "bench/common/median.h"
#include "bench/common/prepared_app.h"
#include "core/hosting/game_selector.h"
#include "core/hosting/preset_game_host.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/falling_loop/falling_game_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/render/null_renderer.h"
#include "platform/services/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/window/input_router.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quillet::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameTime = 1.0f / 60.0f;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The app's play scene hosting `gameId`, as `quillet --headless --bot --scene 3_Play --game ID` runs it.
class PlayRun {
public:
    PlayRun(std::string_view gameId, bool withBots) {
        PrepareApp();
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        Random::InitState(1);
        world = std::make_unique<World>();
        events = std::make_unique<EventSystem>();
        Canvas::Fit(*world, renderer.OutputSize());
        renderer.trackChanges = false;
        AppOptions options;
        options.headless = true;
        options.bot = withBots;
        PresetGameHost::RequestGame(std::string(gameId));
        RegisterAppScenes(options);
        if (withBots) FlowBot::Launch();
        loaded = world->scenes().LoadAsync("3_Play") != nullptr;
        queued.reserve(64);
    }
    ~PlayRun() {
        PresetGameHost::RequestGame("");
        events.reset();
        world.reset();
        ThemeController::Unload();
        UserProgress::Unload();
        PlayerPrefs::Use(nullptr);
    }

    bool Ready() const { return loaded; }
    World& Scene() { return *world; }

    void Frame() {
        queued.clear();
        FlowBot::TakeEvents(queued);
        InputRouter::DispatchBeforeFrame(*world, queued);
        world->AdvanceTime(kFrameTime);
        world->RunFrame();
        UpdatePlatformServices(world->time().unscaledDeltaTime);
        renderer.Render(*world);
    }

private:
    std::unique_ptr<World> world;
    std::unique_ptr<EventSystem> events;
    NullRenderer renderer{{1080, 1920}};
    std::vector<InputEvent> queued;
    bool loaded = false;
};

// A star or coin effect of a landing is still on screen (they live 1.5 s, beside the field).
bool HasEffects(const FallingGameController& game) {
    const GameObject* board = game.fieldTransform ? game.fieldTransform->parent() : nullptr;
    if (!board) return false;
    for (std::size_t i = 0; i < board->childCount(); ++i) {
        const std::string& name = board->GetChild(i)->name();
        if (name.starts_with("StarVFX") || name.starts_with("CoinVFX")) return true;
    }
    return false;
}

bool Steady(World& world, const FallingGameController* game) {
    return game && !game->IsGameOver() && !game->IsAnimating() && !game->IsResolving() && game->PendingStars() == 0 &&
           world.tweens().ActiveCount() == 0 && !HasEffects(*game);
}

// The median frame of the scene with the game shown and nobody playing it.
double IdleMedian(std::string_view gameId) {
    PlayRun idle(gameId, false);
    for (int i = 0; i < 600; ++i) idle.Frame();
    std::vector<double> micros;
    micros.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        const auto start = Clock::now();
        idle.Frame();
        micros.push_back(Micros(Clock::now() - start));
    }
    return Median(std::move(micros));
}

void BM_FallingPlayScene(benchmark::State& state, std::string_view gameId) {
    const double idleMedian = IdleMedian(gameId);
    PlayRun run(gameId, true);
    if (!run.Ready()) {
        state.SkipWithError("no play scene");
        return;
    }
    for (int i = 0; i < 600; ++i) run.Frame();  // past the scene load, the first bricks and text layouts
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t steadyFrames = 0, steadyAllocations = 0;
    const int gameOversBefore = HostedGame::GameOverCount();
    bool aftermath = true;  // a landing, a game over or a new game is still settling
    for (auto _ : state) {
        FallingGameController* game = FallingGameController::Current();
        const bool steadyBefore = Steady(run.Scene(), game);
        const ThreadAllocationScope allocations;
        const auto start = Clock::now();
        run.Frame();
        frames.push_back(Micros(Clock::now() - start));
        const std::size_t made = allocations.Count();
        const bool steady = steadyBefore && game == FallingGameController::Current() && Steady(run.Scene(), game);
        // Counted from the second steady frame on: the first still starts the brick the landing brought.
        if (!steady || std::exchange(aftermath, false)) {
            aftermath = aftermath || !steady;
            continue;
        }
        ++steadyFrames;
        steadyAllocations += made;
    }
    const double median = Median(frames);
    state.counters["frame_us_median"] = median;
    state.counters["idle_us_median"] = idleMedian;
    state.counters["ratio_to_idle"] = idleMedian > 0 ? median / idleMedian : 0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
    state.counters["game_overs"] = HostedGame::GameOverCount() - gameOversBefore;
    // Said beside the figures, which an error would hide.
    if (median > 25) state.SetLabel("OVER BUDGET: median frame over 25 us");
    if (steadyAllocations > 0) state.SetLabel("OVER BUDGET: a steady frame allocates");
}
BENCHMARK_CAPTURE(BM_FallingPlayScene, CountDown, GameIds::CountDown)->Unit(benchmark::kMicrosecond)->Iterations(100000);
BENCHMARK_CAPTURE(BM_FallingPlayScene, 2048Bricks, GameIds::Bricks2048)->Unit(benchmark::kMicrosecond)->Iterations(100000);
BENCHMARK_CAPTURE(BM_FallingPlayScene, 2048Move, GameIds::Move2048)->Unit(benchmark::kMicrosecond)->Iterations(100000);
BENCHMARK_CAPTURE(BM_FallingPlayScene, 2048Up, GameIds::Up2048)->Unit(benchmark::kMicrosecond)->Iterations(100000);

void BM_GameSwitch(benchmark::State& state) {
    PlayRun run(GameIds::CountDown, true);
    if (!run.Ready()) {
        state.SkipWithError("no play scene");
        return;
    }
    for (std::string_view id : GameIds::All) UserProgress::Current().OnItemPurchased(std::string(id));
    for (int i = 0; i < 60; ++i) run.Frame();
    auto* selector = FindObjectOfType<GameSelector>();
    if (!selector) {
        state.SkipWithError("the play scene holds no game selector");
        return;
    }
    std::vector<double> switches;
    for (auto _ : state) {
        state.PauseTiming();
        // A few seconds of the shown game, so the next time it is built it restores a game in play.
        for (int i = 0; i < 120; ++i) run.Frame();
        // To the next falling game, passing over the others without timing them.
        do {
            selector->NextGame();
            run.Frame();
        } while (!dynamic_cast<FallingGameController*>(selector->CurrentGame()) ||
                 dynamic_cast<FallingGameController*>(selector->CurrentGame())->GameId() == GameIds::Up2048);
        state.ResumeTiming();
        const auto start = Clock::now();
        selector->NextGame();  // destroys the shown game, builds the next
        run.Frame();           // its first frame: Start restores the saved game
        const double us = Micros(Clock::now() - start);
        switches.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    const double median = Median(switches);
    state.counters["switch_ms_median"] = median / 1e3;
    state.counters["switch_ms_max"] = switches.empty() ? 0 : *std::max_element(switches.begin(), switches.end()) / 1e3;
    if (median > 5000) state.SkipWithError("a game switch takes over 5 ms");
}
BENCHMARK(BM_GameSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace quillet::bench
