// Switching the colour theme with 200 live bricks on screen: the broadcast and every brick's
// recolouring (text textures are re-made lazily, when next drawn). Budget: median ≤ 300 µs.
#include "bench/common/alloc_counter.h"
#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quillet {
namespace {

constexpr int kBricks = 200;
// A spread of the looks a field shows: plain numbers, 10 and more, badges and star bricks.
constexpr int kNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 0, -1, -3, -6};

void BM_ThemeSwitch200Bricks(benchmark::State& state) {
    World world;
    UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
    auto& themes = ThemeController::Instance();
    const auto list = themes.GetThemes();  // Classic, Midnight, Contrast, Candy, Chalkboard (sprite labels)

    GameObject* field = CreateObject("Field", ui::CreateCanvas("Canvas"));
    std::vector<NumberedBrick*> bricks;
    for (int i = 0; i < kBricks; ++i) {
        auto* brick = BuildNumberedBrick(field)->GetComponent<NumberedBrick>();
        brick->SetNumber(kNumbers[i % std::size(kNumbers)]);
        brick->SetColorIndex(i % 25);
        bricks.push_back(brick);
    }
    world.Step(1.0f / 60.0f);  // started: every brick listens to theme changes
    for (const auto& theme : list) themes.SetCurrentTheme(theme);  // warm: every string at its size

    std::size_t next = 0;
    const bench::AllocationScope allocations;
    for (auto _ : state) {
        themes.SetCurrentTheme(list[next]);
        next = (next + 1) % list.size();
        benchmark::DoNotOptimize(bricks.back()->sprite->color);
    }
    state.counters["bricks"] = static_cast<double>(themes.ThemeChanged.ListenerCount());
    state.counters["allocs_per_switch"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    if (themes.ThemeChanged.ListenerCount() != kBricks) state.SkipWithError("every brick must listen");

    ThemeController::Unload();
    UserProgress::Unload();
}
BENCHMARK(BM_ThemeSwitch200Bricks)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillet
