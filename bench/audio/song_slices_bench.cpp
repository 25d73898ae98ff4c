// A music track made a slice at a time (as the browser makes it, a slice a frame) against the same
// track made in one go: the total work, and the longest single piece, which is what a slice can
// overrun its budget by. The counters: `slices` at the frame budget, `longest_piece_us`.
#include "platform/audio/synth/song_rendering.h"
#include "platform/audio/synth/song_synth.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace quillet::synth {
namespace {

using Clock = std::chrono::steady_clock;

const Song& BenchSong() { return *FindSong("sound_home_bgm"); }

void BM_SongAtOnce(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RenderSong(BenchSong()));
}
BENCHMARK(BM_SongAtOnce)->Unit(benchmark::kMillisecond);

// Slices of the frame's budget; the longest slice is the budget plus the piece that crossed it.
void BM_SongInFrameSlices(benchmark::State& state) {
    const auto budget = std::chrono::microseconds(state.range(0));
    double slices = 0, longest = 0;
    for (auto _ : state) {
        SongRendering rendering(BenchSong());
        slices = 0;
        for (bool done = false; !done; ++slices) {
            const auto start = Clock::now();
            done = rendering.Advance(budget);
            longest = std::max(longest, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        benchmark::DoNotOptimize(rendering.TakeSamples());
    }
    state.counters["slices"] = slices;
    state.counters["longest_slice_us"] = longest;
}
BENCHMARK(BM_SongInFrameSlices)->Arg(1500)->Unit(benchmark::kMillisecond);

// Every piece its own slice: the longest is the longest piece of work there is.
void BM_SongPieceByPiece(benchmark::State& state) {
    double pieces = 0, longest = 0;
    for (auto _ : state) {
        SongRendering rendering(BenchSong());
        pieces = 0;
        for (bool done = false; !done; ++pieces) {
            const auto start = Clock::now();
            done = rendering.Advance(std::chrono::nanoseconds(0));
            longest = std::max(longest, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        benchmark::DoNotOptimize(rendering.TakeSamples());
    }
    state.counters["pieces"] = pieces;
    state.counters["longest_piece_us"] = longest;
}
BENCHMARK(BM_SongPieceByPiece)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet::synth
