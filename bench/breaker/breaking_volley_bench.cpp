// A 300-ball volley breaking a full field of blocks (hits, bursts, combo numbers, particles), with the
// software renderer at 540 x 960: the worst and median whole frame (budget: worst ≤ 8 ms) against the
// bare 200-rectangle frame measured in the same run, the physics step with its contacts applied
// (budget ≤ 2 ms) while the whole volley flies, and the heap allocations of each frame in steady
// flight (budget: none; the pieces come from pools). A first volley loads the sounds and fills the
// pools; the second is measured.
#include "bench/common/alloc_counter.h"
#include "bench/common/median.h"
#include "bench/breaker/started_breaker_game.h"
#include "bench/common/software_baseline.h"
#include "breaker/breaker_art.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_block.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/physics/physics_scene.h"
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
constexpr float kStep = 1.0f / 60;

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void BM_BreakerBreakingVolley(benchmark::State& state) {
    World world;
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen({SoftwareWidth, SoftwareHeight}, {}, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    CtrGame* game = StartBreakerGame(world, 5);
    // A full field, strong enough to last both volleys: after the first one's row step every slot but
    // the last holds a row.
    LoadBigVolley(120);
    Player* player = Player::instance();
    // A first volley loads every sound and fills every pool; the second one is measured.
    player->ShotBall();
    for (int i = 0; i < 60 * 60 && game->IsLock(); ++i) world.Step(kStep);
    player->ballMaxCount = player->ballCount = 300;
    player->SetAimAngle(78);
    player->ShotBall();
    // The volley is fired over 10.5 s; frames are measured from 4 s on, while it fills the field.
    for (int i = 0; i < 60 * 4; ++i) {
        world.Step(kStep);
        renderer->Render(world);
    }
    const double baseline = SoftwareBaseline().Median(301);
    const int bricksBefore = PlayManager::Instance()->counters.countBreakeBrick;

    std::vector<double> frames, steps;
    std::vector<std::size_t> stepAllocations, frameAllocations;
    frames.reserve(1 << 12);
    steps.reserve(1 << 12);
    stepAllocations.reserve(1 << 12);
    frameAllocations.reserve(1 << 12);
    for (auto _ : state) {
        const AllocationScope frameScope;
        const auto start = Clock::now();
        world.Step(kStep);
        const std::size_t stepAllocated = frameScope.Count();
        const double step = Seconds(start);
        renderer->Render(world);
        const double frame = Seconds(start);
        state.SetIterationTime(frame);
        if (frames.size() < frames.capacity()) {
            frames.push_back(frame);
            steps.push_back(step);
            stepAllocations.push_back(stepAllocated);
            frameAllocations.push_back(frameScope.Count());
        }
    }
    const int broken = PlayManager::Instance()->counters.countBreakeBrick - bricksBefore;

    // The physics step alone (with its contacts applied: hits and bursts), the game clock stopped.
    Time::SetTimeScale(0);
    PhysicsScene* physics = PhysicsScene::instance();
    std::vector<double> physicsSteps;
    for (int i = 0; i < 300 && physics; ++i) {
        const auto start = Clock::now();
        physics->StepOnce(kStep);
        physicsSteps.push_back(Seconds(start));
    }
    Time::SetTimeScale(1);

    const double median = Median(frames);
    state.counters["frame_median_ms"] = median * 1e3;
    state.counters["frame_worst_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()) * 1e3;
    state.counters["baseline_ms"] = baseline * 1e3;
    state.counters["ratio_to_baseline"] = baseline > 0 ? median / baseline : 0;
    state.counters["game_step_median_ms"] = Median(steps) * 1e3;
    state.counters["physics_step_median_ms"] = Median(physicsSteps) * 1e3;
    state.counters["physics_step_worst_ms"] =
        physicsSteps.empty() ? 0 : *std::max_element(physicsSteps.begin(), physicsSteps.end()) * 1e3;
    state.counters["step_allocs_median"] = static_cast<double>(Median(stepAllocations));
    state.counters["step_allocs_max"] =
        stepAllocations.empty() ? 0 : static_cast<double>(*std::max_element(stepAllocations.begin(), stepAllocations.end()));
    state.counters["frame_allocs_median"] = static_cast<double>(Median(frameAllocations));
    state.counters["frames_with_step_allocs"] = static_cast<double>(
        std::count_if(stepAllocations.begin(), stepAllocations.end(), [](std::size_t n) { return n > 0; }));
    state.counters["balls_in_flight"] = static_cast<double>(player->activeBall.size());
    state.counters["blocks_broken"] = broken;
}
BENCHMARK(BM_BreakerBreakingVolley)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace quillet::bench
