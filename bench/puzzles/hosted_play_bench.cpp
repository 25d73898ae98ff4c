// Each hosted puzzle game in the app's play scene ("3_Play", the selector hosting it as --game ID
// does), headless (null renderer, in-memory preferences), with the bots of every hosted game on one
// object and their queued input delivered before each frame, as the app's bot run does:
//   BM_HostedPlayWithBot/<id>   frames while the bot plays; after a game over the scene is built
//                               again (as PLAY AGAIN reloads it), outside the timing. Budget: median
//                               ≤ 25 µs per frame; frames at rest (the game takes input, no input
//                               arrives, no tween, sequence or timer is under way, and the bot has
//                               nothing queued) allocate nothing. Beside it, as the baseline of the
//                               same run, the same scene with the game shown and no bot (idle_us_median,
//                               and the ratio of the two medians).
#include "bench/common/alloc_counter.h"
#include "bench/common/forget_progress.h"
#include "bench/common/median.h"
#include "core/hosting/game_host.h"
#include "core/contract/hosted_game.h"
#include "core/hosting/preset_game_host.h"
#include "core/input/bot_input.h"
#include "core/state/game_ids.h"
#include "core/themes/theme_picker_templates.h"
#include "games/countdown/count_down_scene.h"
#include "games/hosted_games.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/window/input_router.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/play/play_scene.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace quillet::bench {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;

// The play scene hosting one game, with the game bots, rebuilt after each game over.
class HostedPlayScene {
public:
    HostedPlayScene(std::string_view id, bool withBots) : withBots(withBots) {
        spdlog::set_level(spdlog::level::warn);
        ForgetProgress();
        Random::InitState(1);
        RegisterBuiltinArt(ArtLibrary::Instance());
        RegisterCountDownResources();
        RegisterThemePickerTemplates();
        RegisterOverlayResources();
        RegisterHostedGames();
        PresetGameHost::RequestGame(std::string(id));
        renderer.trackChanges = false;
        queued.reserve(16);
        Build();
    }
    ~HostedPlayScene() {
        world.reset();
        PresetGameHost::RequestGame({});
        ForgetProgress();
    }

    void Build() {
        world.reset();
        world = std::make_unique<World>();
        Canvas::Fit(*world, {1080, 1920});
        BuildPlayScene();
        if (withBots) AddHostedGameBots(*CreateObject("Bots"));
        Frame();
    }
    HostedGame* Game() const {
        const GameHost* host = FindObjectOfType<GameHost>();
        return host ? host->CurrentGame() : nullptr;
    }
    // One frame as the app's bot run makes it; returns how many input events it delivered.
    std::size_t Frame() {
        const std::size_t delivered = BotInput::DeliverQueued(*world, queued);
        world->Step(FrameTime);
        renderer.Render(*world);
        return delivered;
    }
    bool AtRest() const {
        const HostedGame* game = Game();
        return game && game->AcceptsInput() && !BotInput::HasPending() && !world->HasPendingWork();
    }

private:
    bool withBots;
    EventSystem events;  // turns the delivered presses into the UI's pointer events, as in the app
    std::unique_ptr<World> world;
    NullRenderer renderer{{1080, 1920}};
    std::vector<InputEvent> queued;
};

const std::string_view Ids[] = {GameIds::Lines,  GameIds::LinesHexagonal, GameIds::Get11,
                                 GameIds::Merged, GameIds::Rings,          GameIds::Blocks1010};

// The median frame of the scene with the game shown and nobody playing it.
double IdleMedian(std::string_view id) {
    HostedPlayScene idle(id, false);
    for (int i = 0; i < 600; ++i) idle.Frame();
    std::vector<double> micros;
    micros.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        const auto start = std::chrono::steady_clock::now();
        idle.Frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return Percentile(std::move(micros), 0.5);
}

void BM_HostedPlayWithBot(benchmark::State& state) {
    const std::string_view id = Ids[state.range(0)];
    const double idleMedian = IdleMedian(id);
    HostedPlayScene scene(id, true);
    if (!scene.Game() || scene.Game()->GameId() != id) {
        state.SkipWithError("the play scene does not host the game asked for");
        return;
    }
    for (int i = 0; i < 600; ++i) scene.Frame();  // past the first moves and text layouts

    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t restFrames = 0, restAllocations = 0, allocationFree = 0, frames = 0;
    int gameOvers = 0;
    for (auto _ : state) {
        const bool restBefore = scene.AtRest();
                const ThreadAllocationScope allocations;  // the frame's own; sounds are made on worker threads
        const auto start = std::chrono::steady_clock::now();
        const std::size_t delivered = scene.Frame();
        const auto end = std::chrono::steady_clock::now();
        const std::size_t made = allocations.Count();
        frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++frames;
        if (made == 0) ++allocationFree;
        if (restBefore && delivered == 0 && scene.AtRest()) {
            ++restFrames;
            restAllocations += made;
        }
        const HostedGame* game = scene.Game();
        if (!game || game->IsGameOver()) {
            state.PauseTiming();
            ++gameOvers;
            scene.Build();
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::string(id));
    const double median = Percentile(frameMicros, 0.5);
    state.counters["frame_us_median"] = median;
    state.counters["idle_us_median"] = idleMedian;
    state.counters["ratio_to_idle"] = idleMedian > 0 ? median / idleMedian : 0;
    state.counters["frame_us_p99"] = Percentile(frameMicros, 0.99);
    state.counters["game_overs"] = gameOvers;
    state.counters["rest_frames"] = static_cast<double>(restFrames);
    state.counters["allocs_per_rest_frame"] =
        restFrames ? static_cast<double>(restAllocations) / static_cast<double>(restFrames) : 0;
    state.counters["allocation_free_share"] = frames ? static_cast<double>(allocationFree) / static_cast<double>(frames) : 0;
    if (restAllocations > 0) state.SkipWithError("a frame at rest allocates");
}
BENCHMARK(BM_HostedPlayWithBot)->DenseRange(0, static_cast<int>(std::size(Ids)) - 1)->Unit(benchmark::kMicrosecond)->Iterations(60000);

}  // namespace
}  // namespace quillet::bench
