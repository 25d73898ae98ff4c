// Headless frame step of the benchmark scene (1,000 UI objects, 200 running tweens, 100 running
// sequences). Budget: median ≤ 30 µs and no heap allocation per frame once the scene is built.
#include "bench/common/alloc_counter.h"
#include "bench/engine/bench_scene.h"

#include <benchmark/benchmark.h>

namespace quillet::bench {
namespace {

void BM_HeadlessUiFrame(benchmark::State& state) {
    BenchScene scene;
    scene.Step(120);  // past the first wake-ups and loop turns
    std::size_t allocations = 0;  // counted around the frame only, not the benchmark's own work
    for (auto _ : state) {
        const AllocationScope frame;
        scene.world.Step(1.0f / 60.0f);
        allocations += frame.Count();
    }
    const double perFrame = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(scene.objectCount);
    state.counters["tweens"] = static_cast<double>(scene.world.tweens().ActiveCount());
    state.counters["sequences"] = static_cast<double>(scene.world.liveSequenceCount());
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("the frame step allocates");
}
BENCHMARK(BM_HeadlessUiFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet::bench
