// A scene change through the session manager, splash → title and title → home, from the load call
// to the end of the new scene's first frame (its controllers started, the frame drawn by the software
// renderer at 540 x 960), without the scenes' own timed waits. Budget: median ≤ 25 ms each.
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/render/sdl_renderer.h"
#include "platform/services/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "screens/overlay/overlay_resources.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/shell_scenes.h"
#include "profile/data.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace quillet {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

class SceneChangeBench {
public:
    SceneChangeBench() {
        Log::Init(spdlog::level::warn);
        Paths::SetDataDir(std::filesystem::temp_directory_path() / "quillet-bench-shell");
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        Settings::Use(Settings::Load());
        RegisterBuiltinArt(ArtLibrary::Instance());
        RegisterOverlayResources();
        RegisterShellScenes();
        RegisterPlaceholderScenes();
        std::string error;
        renderer = SdlRenderer::CreateOffscreen({540, 960}, {}, error);
        if (!renderer) this->error = error;
    }

    void Frame() {
        world.Step(kFrame);
        UpdatePlatformServices(kFrame);
        renderer->Render(world);
    }

    // Shows `scene` as the app does after a load: active, its controllers started, drawn once.
    void Show(std::string_view scene) {
        world.scenes().LoadAsync(std::string(scene));
        while (world.scenes().activeSceneName() != scene) Frame();
        Frame();
    }

    // Seconds from the load call to the end of the new scene's first frame.
    double Change(std::string_view to) {
        const auto start = Clock::now();
        PlayManager::Instance()->LoadScene(to);
        while (world.scenes().activeSceneName() != to) Frame();
        Frame();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    World world;
    std::unique_ptr<SdlRenderer> renderer;
    std::string error;
};

void RunSceneChange(benchmark::State& state, std::string_view from, std::string_view to) {
    SceneChangeBench bench;
    if (!bench.renderer) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    PlayManager::Instance();
    bench.Show(from);
    bench.Change(to);  // every picture of both scenes drawn once
    for (auto _ : state) {
        bench.Show(from);
        state.SetIterationTime(bench.Change(to));
    }
    if (bench.world.scenes().activeSceneName() != to) state.SkipWithError("the scene did not change");
}

void BM_SceneChangeSplashToTitle(benchmark::State& state) {
    RunSceneChange(state, Data::scene_splash, Data::scene_title);
}
BENCHMARK(BM_SceneChangeSplashToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SceneChangeTitleToHome(benchmark::State& state) {
    RunSceneChange(state, Data::scene_title, Data::scene_home);
}
BENCHMARK(BM_SceneChangeTitleToHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet
