// Software-rendered frames of the app's own scenes and of the puzzle games at 540 x 960, each drawn in
// full, against a bare SDL software frame that clears and fills 200 rectangles of 60 x 60
// (BM_BareSoftwareFrame; each scene's x_bare is its median over the bare frame's, measured in the same
// run beside it). Budget: a scene frame's median ≤ 8 ms and ≤ 1.6 x the bare frame.
//
// The app skips drawing a frame that would look like the last one, so a resting scene measured in the
// app costs next to nothing; here every frame is drawn (the renderer is invalidated before each), so
// the figure is what the scene costs whenever it is drawn. A frame is the world step and the drawing,
// as the app's frame loop does them; the drawing alone is reported beside it (draw_ms).
#include "app/app_scenes.h"
#include "bench/common/median.h"
#include "bench/common/prepared_app.h"
#include "core/hosting/preset_game_host.h"
#include "core/state/game_ids.h"
#include "core/input/bot_input.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/blocks1010/blocks_bot.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/countdown/count_down_scene.h"
#include "games/falling/falling_scene.h"
#include "games/falling_loop/falling_bot.h"
#include "games/get11/get11_bot.h"
#include "games/hosted_games.h"
#include "games/get11/get11_scene.h"
#include "games/lines/lines_bot.h"
#include "games/lines/lines_scene.h"
#include "games/merged/merged_bot.h"
#include "games/merged/merged_scene.h"
#include "games/rings/rings_bot.h"
#include "games/rings/rings_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/render/sdl_renderer.h"
#include "platform/services/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_root.h"
#include "platform/window/input_router.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillet::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrameTime = 1.0f / 60.0f;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One scene of the app in a fresh world, drawn by the software renderer into a hidden surface; or,
// given a builder, what it builds on a canvas of that world.
class SceneRun {
public:
    // `gameId`: the game the play scene hosts (as --game gives it), played by the hosted games' bots.
    explicit SceneRun(const std::string& scene, std::function<void(GameObject* canvas)> build = nullptr,
                      const std::string& gameId = {}) {
        PrepareApp();
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        Random::InitState(1);
        world = std::make_unique<World>();
        events = std::make_unique<EventSystem>();
        RenderSettings settings;
        settings.fontPath = Settings::Current().fontPath;
        renderer = SdlRenderer::CreateOffscreen({kWidth, kHeight}, settings, error);
        if (!renderer) return;
        Canvas::Fit(*world, renderer->OutputSize());
        AppOptions options;
        options.headless = true;  // no hand cursor: nothing follows a mouse here
        options.game = gameId;
        RegisterAppScenes(options);
        if (!gameId.empty()) {
            GameObject* bots = CreateObject("Bots");
            DontDestroyOnLoad(bots);
            AddHostedGameBots(*bots);
        }
        if (build) {
            build(ui::CreateCanvas("Canvas"));
            loaded = true;
            return;
        }
        loaded = world->scenes().LoadAsync(scene) != nullptr;
    }
    ~SceneRun() {
        renderer.reset();
        events.reset();
        world.reset();
        ThemeController::Unload();
        UserProgress::Unload();
        PlayerPrefs::Use(nullptr);
        PresetGameHost::RequestGame({});
    }

    bool Ready() const { return renderer && loaded; }
    const std::string& Error() const { return error; }

    void Step() {
        // Input a bot queued in the last frame arrives before this one, as in the app's frame loop.
        BotInput::DeliverQueued(*world, queued);
        world->AdvanceTime(kFrameTime);
        world->RunFrame();
        UpdatePlatformServices(world->time().unscaledDeltaTime);
    }
    void Draw() {
        renderer->Invalidate();
        renderer->Render(*world);
    }
    const SdlRenderer& sdl() const { return *renderer; }

private:
    std::unique_ptr<World> world;
    std::unique_ptr<EventSystem> events;
    std::unique_ptr<SdlRenderer> renderer;
    std::string error;
    std::vector<InputEvent> queued;
    bool loaded = false;
};

// The floor: SDL's software renderer alone, clearing and filling 200 rectangles of 60 x 60 that move a
// little every frame.
class BareFrames {
public:
    BareFrames() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~BareFrames() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Ready() const { return renderer != nullptr; }
    // One frame, in seconds.
    double Frame() {
        const auto start = Clock::now();
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 200; ++i) {
            const SDL_Rect rect{(i * 37 + frame * 3) % (kWidth - 60), (i * 53 + frame * 2) % (kHeight - 60), 60, 60};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(i * 7), static_cast<Uint8>(255 - i),
                                   static_cast<Uint8>(i * 13), 255);
            SDL_RenderFillRect(renderer, &rect);
        }
        SDL_RenderPresent(renderer);
        ++frame;
        return Seconds(Clock::now() - start);
    }
    double Median(int frames) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) times.push_back(Frame());
        return bench::Median(std::move(times));
    }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    int frame = 0;
};

// `settle` frames first: the scene's loading and its opening animations, and every texture made once.
void SceneFrame(benchmark::State& state, const std::string& scene, int settle,
                std::function<void(GameObject*)> build = nullptr, const std::string& gameId = {}) {
    SceneRun run(scene, std::move(build), gameId);
    if (!run.Ready()) {
        const std::string message = run.Error().empty() ? "no scene " + scene : run.Error();
        state.SkipWithError(message.c_str());
        return;
    }
    for (int i = 0; i < settle; ++i) {
        run.Step();
        run.Draw();
    }
    std::vector<double> draws, frames;
    draws.reserve(1 << 16);
    frames.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = Clock::now();
        run.Step();
        const auto stepped = Clock::now();
        run.Draw();
        const auto end = Clock::now();
        state.SetIterationTime(Seconds(end - start));
        if (draws.size() < draws.capacity()) draws.push_back(Seconds(end - stepped));
        if (frames.size() < frames.capacity()) frames.push_back(Seconds(end - start));
    }
    state.counters["draw_ms"] = Median(draws) * 1e3;
    BareFrames bare;
    if (bare.Ready()) state.counters["x_bare"] = Median(std::move(frames)) / bare.Median(300);
    state.counters["draw_items"] = static_cast<double>(run.sdl().drawList().items().size());
}

// The splash is measured while its logo shows (it moves on to the title after about 2 s); the others
// once their opening animations are over.
BENCHMARK_CAPTURE(SceneFrame, 0_Splash, std::string("0_Splash"), 30)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, 2_Home, std::string("2_Home"), 240)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, 3_Play, std::string("3_Play"), 240)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
// The whole play scene hosting the merged and rings games, as --game gives them, their bots playing.
BENCHMARK_CAPTURE(SceneFrame, 3_Play_Merged, std::string("3_Play"), 240, nullptr, std::string(GameIds::Merged))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, 3_Play_Rings, std::string("3_Play"), 240, nullptr, std::string(GameIds::Rings))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, 4_Result, std::string("4_Result"), 240)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

// The path-lines (square and hexagonal), get-11, block-placing, merged and rings games on a canvas of their own,
// each played by its bot meanwhile.
BENCHMARK_CAPTURE(SceneFrame, GameController, std::string("GameController"), 240, [](GameObject* canvas) {
    BuildLinesGame(canvas);
    CreateObject("Bot")->AddComponent<LinesBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameControllerHexagonal, std::string("GameControllerHexagonal"), 240, [](GameObject* canvas) {
    LinesSceneDef def;
    def.hexagonal = true;
    def.bricksCount = {7, 9};
    BuildLinesGame(canvas, def);
    CreateObject("Bot")->AddComponent<LinesBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_Get11, std::string("GameController_Get11"), 240, [](GameObject* canvas) {
    BuildGet11Game(canvas);
    CreateObject("Bot")->AddComponent<Get11Bot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController1010, std::string("GameController1010"), 240, [](GameObject* canvas) {
    BuildBlocksGame(canvas);
    CreateObject("Bot")->AddComponent<BlocksBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_Merged, std::string("GameController_Merged"), 240, [](GameObject* canvas) {
    BuildMergedGame(canvas);
    CreateObject("Bot")->AddComponent<MergedBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_Rings, std::string("GameController_Rings"), 240, [](GameObject* canvas) {
    BuildRingsGame(canvas);
    CreateObject("Bot")->AddComponent<RingsBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

// The four falling games on a canvas of their own, each played by the falling bot meanwhile.
BENCHMARK_CAPTURE(SceneFrame, GameController_CountDown, std::string("GameController_CountDown"), 240, [](GameObject* canvas) {
    BuildCountDownGame(canvas);
    CreateObject("Bot")->AddComponent<FallingBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_2048Bricks, std::string("GameController_2048Bricks"), 240, [](GameObject* canvas) {
    Build2048BricksGame(canvas);
    CreateObject("Bot")->AddComponent<FallingBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_2048Move, std::string("GameController_2048Move"), 240, [](GameObject* canvas) {
    Build2048MoveGame(canvas);
    CreateObject("Bot")->AddComponent<FallingBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneFrame, GameController_2048Up, std::string("GameController_2048Up"), 240, [](GameObject* canvas) {
    Build2048UpGame(canvas);
    CreateObject("Bot")->AddComponent<FallingBot>();
})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BareSoftwareFrame(benchmark::State& state) {
    BareFrames bare;
    if (!bare.Ready()) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) state.SetIterationTime(bare.Frame());
}
BENCHMARK(BM_BareSoftwareFrame)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet::bench
