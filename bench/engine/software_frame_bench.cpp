// Software-rendered full frames at 540 x 960: the benchmark scene (budget: median ≤ 8 ms, and
// ≤ 1.6 x the baseline), and as the baseline a bare SDL software frame that clears and fills 200
// rectangles of 60 x 60 pixels (bench/common/software_baseline.h). Each iteration times only the
// drawing (the world steps between iterations so that every frame differs and is really drawn).
#include "bench/common/alloc_counter.h"
#include "bench/common/median.h"
#include "bench/common/software_baseline.h"
#include "bench/engine/bench_scene.h"
#include "platform/render/sdl_renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace quillet::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = SoftwareWidth, kHeight = SoftwareHeight;

void BM_SoftwareBaselineFrame(benchmark::State& state) {
    SoftwareBaseline baseline;
    int frame = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        BaselineFrame(baseline.renderer, frame++);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_SoftwareBaselineFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SoftwareSceneFrame(benchmark::State& state) {
    BenchScene scene;
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen({kWidth, kHeight}, {}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 120; ++i) {  // every texture of the scene made once
        scene.Step();
        renderer->Render(scene.world);
    }
    const double baseline = SoftwareBaseline().Median(301);
    std::vector<double> times;
    times.reserve(1 << 16);
    std::size_t allocations = 0;  // counted around the frame only, not the benchmark's own work
    for (auto _ : state) {
        const AllocationScope frame;
        scene.Step();
        const auto start = Clock::now();
        const bool drew = renderer->Render(scene.world);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        allocations += frame.Count();
        state.SetIterationTime(seconds);
        if (times.size() < times.capacity()) times.push_back(seconds);
        benchmark::DoNotOptimize(drew);
    }
    const double median = Median(times);
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["ratio_to_baseline"] = baseline > 0 ? median / baseline : 0;
    state.counters["items"] = static_cast<double>(renderer->drawList().items().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (allocations > 0) state.SkipWithError("the rendered frame allocates");
}
BENCHMARK(BM_SoftwareSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet::bench
