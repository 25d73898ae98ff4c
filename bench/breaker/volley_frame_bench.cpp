// Whole software-rendered frames at 540 x 960 of the brick-breaker mode while a 300-ball volley is in
// flight (budget at x1: ≤ 1.6 × the baseline), against the bare SDL frame of 200 rectangles measured
// in the same run, at normal speed and fast-forward x2 and x3 (two and three physics steps a frame).
// A frame is the world's steps (physics, aim, tweens) and the drawing.
#include "bench/breaker/started_breaker_game.h"
#include "bench/common/median.h"
#include "bench/common/software_baseline.h"
#include "breaker/breaker_art.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_block.h"
#include "breaker/player.h"
#include "breaker/volley_speed.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace quillet::bench {
namespace {

using Clock = std::chrono::steady_clock;

void BM_BreakerVolleyFrame(benchmark::State& state) {
    World world;
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen({SoftwareWidth, SoftwareHeight}, {}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    StartBreakerGame(world, 3);
    LoadBigVolley(40);
    const auto speed = static_cast<int>(state.range(0));
    // The speed is the benchmark's, not the mode's own.
    if (auto* own = FindObjectOfType<VolleySpeed>()) own->SetEnabled(false);
    Time::SetFastForward(static_cast<float>(speed));
    Player* player = Player::instance();
    player->ShotBall();
    // Fired over 10.5 s of game time; measure once most of the volley flies.
    for (int i = 0; i < 60 * 8 / speed; ++i) {
        world.Step(1.0f / 60);
        renderer->Render(world);
    }
    const double baseline = SoftwareBaseline().Median(301);
    const auto ballsAtStart = static_cast<double>(player->activeBall.size());
    std::vector<double> times;
    times.reserve(1 << 14);
    for (auto _ : state) {
        const auto start = Clock::now();
        world.Step(1.0f / 60);
        renderer->Render(world);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (times.size() < times.capacity()) times.push_back(seconds);
    }
    const double median = Median(times);
    state.counters["median_ms"] = median * 1e3;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["ratio_to_baseline"] = baseline > 0 ? median / baseline : 0;
    state.counters["balls_in_flight"] = ballsAtStart;
}
// The same 4 s of game time at each speed: 240 frames at x1, 120 at x2, 80 at x3.
BENCHMARK(BM_BreakerVolleyFrame)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(240);
BENCHMARK(BM_BreakerVolleyFrame)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_BreakerVolleyFrame)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(80);

}  // namespace
}  // namespace quillet::bench
