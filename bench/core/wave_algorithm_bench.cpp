// Area of a 10 × 10 field of equal bricks and a corner-to-corner path over an empty 10 × 10 field,
// the largest searches the games run in one step. Budget: median ≤ 5 µs each.
#include "bench/common/alloc_counter.h"
#include "core/search/wave_algorithm.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace quillet {
namespace {

constexpr Vector2Int kSize{10, 10};

// Offers the up to four side neighbours of a cell, leaving out those beyond the field: {0, 0} gets
// only {0, 1} and {1, 0}. The bounds matter because the predicates below index their arrays
// unchecked.
void Adjacent(Vector2Int c, CellNeighbours& out) {
    if (c.y + 1 < kSize.y) out.Add({c.x, c.y + 1});
    if (c.y > 0) out.Add({c.x, c.y - 1});
    if (c.x > 0) out.Add({c.x - 1, c.y});
    if (c.x + 1 < kSize.x) out.Add({c.x + 1, c.y});
}

// With the same number in all cells, the predicate turns none away, so the search from {4, 4} has
// to spread over the whole field.
void BM_GetAreaEqualBricks(benchmark::State& state) {
    std::array<int, 100> numbers;
    numbers.fill(3);
    // Cells are stored column by column: {4, 7} is element 4 * 10 + 7 = 47.
    auto accepts = [&](Vector2Int c) { return numbers[static_cast<std::size_t>(c.x * kSize.y + c.y)] == 3; };
    std::vector<Vector2Int> area;
    WaveAlgorithm::GetArea(kSize, {4, 4}, Adjacent, accepts, area);  // warm: buffers grown once
    bench::AllocationScope allocations;
    for (auto _ : state) {
        WaveAlgorithm::GetArea(kSize, {4, 4}, Adjacent, accepts, area);
        benchmark::DoNotOptimize(area.data());
    }
    // kAvgIterations divides the total by the iteration count, giving allocations per search.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    // A search that stopped early would look fast, so a wrong size turns the run into an error.
    if (area.size() != 100) state.SkipWithError("area must hold every cell");
}
BENCHMARK(BM_GetAreaEqualBricks)->Repetitions(9)->ReportAggregatesOnly(true);

// Zero marks a free cell here, so nothing blocks the way and the search has the whole field to
// explore.
void BM_GetPathCornerToCorner(benchmark::State& state) {
    std::array<int, 100> numbers{};
    auto free = [&](Vector2Int c) { return numbers[static_cast<std::size_t>(c.x * kSize.y + c.y)] == 0; };
    std::vector<Vector2Int> path;
    WaveAlgorithm::GetPath(kSize, {0, 0}, {9, 9}, Adjacent, free, path);  // warm: buffers grown once
    bench::AllocationScope allocations;
    for (auto _ : state) {
        WaveAlgorithm::GetPath(kSize, {0, 0}, {9, 9}, Adjacent, free, path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.Count()),
                                                  benchmark::Counter::kAvgIterations);
    // Nine steps along each axis make 18 moves, and the starting cell brings the count to 19.
    if (path.size() != 19) state.SkipWithError("a shortest corner-to-corner path has 19 cells");
}
BENCHMARK(BM_GetPathCornerToCorner)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet
