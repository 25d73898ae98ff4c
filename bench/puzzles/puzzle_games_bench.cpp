// The path-lines (square and hexagonal), get-11, block-placing, merged and rings games, headless (null renderer,
// in-memory preferences), each with its bot playing through queued input events:
//   BM_GameWithBot/<game>   frames while the bot plays, a new game after each game over; budget:
//                           median ≤ 25 µs per frame. Allocations are counted per frame; frames at
//                           rest (the game waits for the bot, no input arrives, and no sequence, tween
//                           or timer of an earlier move is still under way) must allocate nothing.
//   BM_FitTestAllSlots      the block-placing fit test of 3 slots × 4 rotations over 100 cells on a
//                           crowded field; budget ≤ 20 µs.
//   BM_ShortestPath9x9      a corner-to-corner shortest path on a 9 × 9 path-lines field with walls;
//                           budget ≤ 5 µs.
#include "bench/common/alloc_counter.h"
#include "bench/common/forget_progress.h"
#include "bench/common/median.h"
#include "core/input/bot_input.h"
#include "core/search/wave_algorithm.h"
#include "games/blocks1010/blocks_bot.h"
#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_bot.h"
#include "games/get11/get11_scene.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_bot.h"
#include "games/lines/lines_scene.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_bot.h"
#include "games/merged/merged_scene.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_bot.h"
#include "games/rings/rings_scene.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_root.h"
#include "platform/window/input_router.h"

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace quillet::bench {
namespace {

// Measures whole frames of six puzzle games under bot play, and two of their algorithms on their
// own. For the games, a table of closures hides the differences between them: one shared loop
// delivers the bot's queued input, steps the world, renders, and swaps in a new game when the
// current one is over. The closures look the controller up by type on each call rather than
// keeping a pointer, so they still work after a swap. The fit test and the path search need no
// world; they run on fixed fields built in the benchmark, so their input is the same in every run.
constexpr float FrameTime = 1.0f / 60.0f;

// What differs per game: how to build it and its bot, and how to ask it whether it is over or at rest.
struct GameKind {
    // Called once at the start and again after each game over, always with the same canvas.
    std::function<void(GameObject*)> build;
    // Called once per run, so the same bot goes on to play the games built later.
    std::function<void()> addBot;
    // A missing controller counts as over, which makes the frame loop build a new game.
    std::function<bool()> over;
    // A missing controller counts as not at rest, so such a frame is left out of the allocation
    // check.
    std::function<bool()> atRest;
};

// The number is the benchmark's argument and must follow the order of GameNames. Case 3, the
// block-placing game, has no label of its own and is reached through default, as any unknown
// number would be.
GameKind Kind(int which) {
    switch (which) {
        case 0:
        case 1: {
            const bool hexagonal = which == 1;
            // Captured by value, because the closure outlives this call and its local variable.
            return {[hexagonal](GameObject* canvas) {
                        LinesSceneDef def;
                        def.hexagonal = hexagonal;
                        if (hexagonal) def.bricksCount = {7, 9};
                        BuildLinesGame(canvas, def);
                    },
                    [] { CreateObject("Bot")->AddComponent<LinesBot>(); },
                    [] {
                        auto* g = FindObjectOfType<GameController>();
                        return !g || g->IsGameOver();
                    },
                    [] {
                        auto* g = FindObjectOfType<GameController>();
                        // A selection means a move is half made, so the game is not yet waiting
                        // for a new one.
                        return g && g->CanPlay() && !g->HasSelection();
                    }};
        }
        case 2:
            return {[](GameObject* canvas) { BuildGet11Game(canvas); },
                    [] { CreateObject("Bot")->AddComponent<Get11Bot>(); },
                    [] {
                        auto* g = FindObjectOfType<GameController_Get11>();
                        return !g || g->IsGameOver();
                    },
                    [] {
                        auto* g = FindObjectOfType<GameController_Get11>();
                        return g && g->CanPlay();
                    }};
        case 4:
            return {[](GameObject* canvas) { BuildMergedGame(canvas); },
                    [] { CreateObject("Bot")->AddComponent<MergedBot>(); },
                    [] {
                        auto* g = FindObjectOfType<GameController_Merged>();
                        return !g || g->IsGameOver();
                    },
                    [] {
                        auto* g = FindObjectOfType<GameController_Merged>();
                        return g && !g->IsResolving() && g->PieceCount() > 0 && !g->KeysHeld();
                    }};
        case 5:
            return {[](GameObject* canvas) { BuildRingsGame(canvas); },
                    [] { CreateObject("Bot")->AddComponent<RingsBot>(); },
                    [] {
                        auto* g = FindObjectOfType<GameController_Rings>();
                        return !g || g->IsGameOver();
                    },
                    [] {
                        auto* g = FindObjectOfType<GameController_Rings>();
                        return g && !g->IsClearing() && g->PieceState() && !g->KeysHeld();
                    }};
        default:
            return {[](GameObject* canvas) { BuildBlocksGame(canvas); },
                    [] { CreateObject("Bot")->AddComponent<BlocksBot>(); },
                    [] {
                        auto* g = FindObjectOfType<GameController1010>();
                        return !g || g->IsGameOver();
                    },
                    [] {
                        auto* g = FindObjectOfType<GameController1010>();
                        if (!g || !g->CanPlay()) return false;
                        // A null slot is passed over; a single held figure is enough to say that a
                        // drag is under way.
                        for (const auto& slot : g->figureControllers)
                            if (slot && slot->IsHeld()) return false;
                        return true;
                    }};
    }
}

const char* const GameNames[] = {"GameController", "GameControllerHexagonal", "GameController_Get11",
                                 "GameController1010", "GameController_Merged", "GameController_Rings"};

void BM_GameWithBot(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    ForgetProgress();
    Random::InitState(1);
    RegisterBuiltinArt(ArtLibrary::Instance());
    NullRenderer renderer{{1080, 1920}};
    renderer.trackChanges = false;
    auto world = std::make_unique<World>();
    EventSystem events;
    Canvas::Fit(*world, {1080, 1920});
    const GameKind kind = Kind(static_cast<int>(state.range(0)));
    GameObject* canvas = ui::CreateCanvas("Canvas");
    kind.build(canvas);
    kind.addBot();
    std::vector<InputEvent> queued;
    queued.reserve(16);
    // Also counts games that end during the 600 warm-up frames.
    int gameOvers = 0;
    auto frame = [&] {
        BotInput::DeliverQueued(*world, queued);
        world->Step(FrameTime);
        renderer.Render(*world);
        if (kind.over()) {
            // A new game in a fresh game object, as the play scene does after a game over.
            ++gameOvers;
            // Relies on the game being the canvas's first child. The extra step gives the world a
            // frame to carry out the Destroy before the next game is built, so that lookups by
            // type do not meet two controllers. All of this happens inside the timed frame, so a
            // game over shows up in the high percentiles far more than in the median.
            GameObject* old = canvas->GetChild(0);
            Destroy(old);
            world->Step(FrameTime);
            kind.build(canvas);
        }
        return queued.size();
    };
    for (int i = 0; i < 600; ++i) frame();  // past the first moves and text layouts

    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t restFrames = 0, restAllocations = 0, allocationFree = 0, frames = 0;
    for (auto _ : state) {
        // Taken before the allocation scope opens, so that the check itself is not counted.
        const bool restBefore = kind.atRest() && !BotInput::HasPending() && !world->HasPendingWork();
        const AllocationScope allocations;
        const auto start = std::chrono::steady_clock::now();
        const std::size_t delivered = frame();
        const auto end = std::chrono::steady_clock::now();
        // Read before the push_back below, which keeps the benchmark's own bookkeeping out of the
        // count.
        const std::size_t made = allocations.Count();
        frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++frames;
        if (made == 0) ++allocationFree;
        // Rest has to hold on both sides of the frame. If the bot queues a press during a frame
        // that began at rest, delivered is still 0 but HasPending is now true, so the frame and
        // its allocations are not held against the budget.
        if (restBefore && delivered == 0 && kind.atRest() && !BotInput::HasPending() && !world->HasPendingWork()) {
            ++restFrames;
            restAllocations += made;
        }
    }
    state.SetLabel(GameNames[state.range(0)]);
    state.counters["frame_us_median"] = Percentile(frameMicros, 0.5);
    state.counters["frame_us_p99"] = Percentile(frameMicros, 0.99);
    state.counters["game_overs"] = gameOvers;
    state.counters["rest_frames"] = static_cast<double>(restFrames);
    // With no rest frames this reports 0 instead of dividing by zero, so read it together with
    // rest_frames.
    state.counters["allocs_per_rest_frame"] =
        restFrames ? static_cast<double>(restAllocations) / static_cast<double>(restFrames) : 0;
    state.counters["allocation_free_share"] = frames ? static_cast<double>(allocationFree) / static_cast<double>(frames) : 0;
    // The world is torn down before progress is cleared, so that nothing done during teardown
    // comes after the clearing.
    world.reset();
    ForgetProgress();
    // Tests the total, not the average: one allocation in one rest frame marks the whole run as an
    // error.
    if (restAllocations > 0) state.SkipWithError("a frame at rest allocates");
}
// DenseRange includes both ends, giving six games. At 1/60 s a step, 60000 frames are 1000 s of
// game time.
BENCHMARK(BM_GameWithBot)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->Iterations(60000);

void BM_FitTestAllSlots(benchmark::State& bench) {
    // A field about half full, in a fixed pseudo-random pattern: some anchors fit, most fail part-way.
    std::array<bool, 100> taken{};
    unsigned state = 12345;
    for (auto& cell : taken) {
        // The unsigned product wraps, which is intended. Bit 16 is used because the lowest bit of
        // this generator merely alternates. The first step gives 3554416254, whose bit 16 is 0, so
        // cell (0, 0) is free.
        state = state * 1103515245u + 12345u;
        cell = ((state >> 16) & 1u) != 0;
    }
    // Cells are stored column by column, so (3, 4) is index 34. Both coordinates must be 0 to 9:
    // (10, 0) would give 100, one past the end.
    const auto occupied = [&](Vector2Int c) { return taken[static_cast<std::size_t>(c.x * 10 + c.y)]; };
    const std::array<int, 3> shapes{6, 9, 5};
    int fits = 0;
    for (auto _ : bench) {
        // Reset on each pass, so the reported counter is the result of one pass of 3 x 4 x 100 =
        // 1200 tests, not a running sum.
        fits = 0;
        for (const int shape : shapes)
            for (int turns = 0; turns < 4; ++turns) {
                // Looked up inside the timed loop, so the budget covers fetching the offsets as
                // well as testing them.
                const auto offsets = Figures1010::Offsets(shape, turns);
                for (int x = 0; x < 10; ++x)
                    for (int y = 0; y < 10; ++y) fits += BlocksRules::Fits({10, 10}, {x, y}, offsets, occupied) ? 1 : 0;
            }
        benchmark::DoNotOptimize(fits);
    }
    bench.counters["fitting_anchors"] = fits;
}
BENCHMARK(BM_FitTestAllSlots)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_ShortestPath9x9(benchmark::State& state) {
    // A wall across the middle with one gap at the far end: the path winds round it.
    std::array<int, 81> numbers{};
    // Blocks y = 4 for x from 0 to 7 and leaves (8, 4) open. The route from (0, 0) to (0, 8) is
    // then 8 steps across, 8 along and 8 back, 24 instead of 8.
    for (int x = 0; x < 8; ++x) numbers[static_cast<std::size_t>(x * 9 + 4)] = 2;
    const auto adjacent = [](Vector2Int c, CellNeighbours& out) {
        for (Vector2Int n : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x, c.y - 1}, Vector2Int{c.x - 1, c.y}, Vector2Int{c.x + 1, c.y}})
            if (n.x >= 0 && n.y >= 0 && n.x < 9 && n.y < 9) out.Add(n);
    };
    const auto free = [&](Vector2Int c) { return numbers[static_cast<std::size_t>(c.x * 9 + c.y)] == 0; };
    std::vector<Vector2Int> path;
    // An untimed first search lets the path vector grow to its full size before allocations are
    // counted.
    WaveAlgorithm::GetPath({9, 9}, {0, 0}, {0, 8}, adjacent, free, path);
    const AllocationScope allocations;
    for (auto _ : state) {
        WaveAlgorithm::GetPath({9, 9}, {0, 0}, {0, 8}, adjacent, free, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path_cells"] = static_cast<double>(path.size());
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShortestPath9x9)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet::bench
