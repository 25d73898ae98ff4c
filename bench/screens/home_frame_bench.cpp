// One headless frame of the home screen at rest ("2_Home" built, its profile set up and the home
// layer faded in): the world's step and the outside services' step, no drawing. Budget: median
// ≤ 20 µs a frame. Also reports the heap allocations a frame makes (the goal is none).
#include "bench/common/alloc_counter.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/services/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/scenes.h"
#include "shell/flow/play_manager.h"
#include "profile/data.h"
#include "profile/game_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace quillet {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_HomeSceneFrame(benchmark::State& state) {
    Log::Init(spdlog::level::warn);
    Paths::SetDataDir(std::filesystem::temp_directory_path() / "quillet-bench-screens");
    PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
    Settings::Use(Settings::Load());
    GameData::SetNickName("Bench");
    RegisterBuiltinArt(ArtLibrary::Instance());
    RegisterOverlayResources();
    RegisterMainScreens();

    World world;
    auto frame = [&world] {
        world.Step(kFrame);
        UpdatePlatformServices(kFrame);
    };
    PlayManager::Instance();
    world.scenes().LoadAsync(std::string(Data::scene_home));
    while (world.scenes().activeSceneName() != Data::scene_home) frame();
    // Past the profile set-up, the fade-in and the first rank lookup.
    for (int i = 0; i < 120; ++i) frame();

    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        frame();
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
}
BENCHMARK(BM_HomeSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet
