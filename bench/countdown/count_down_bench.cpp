// The count-down game in the app's play scene ("3_Play"), headless (null renderer, in-memory
// preferences):
//   BM_PlaySceneWithBot          frames while the bot plays (continuing after each game over);
//                                budget ≥ 40,000 frames/s, median ≤ 25 µs per frame. A frame is the
//                                world step and the null renderer's draw list; the step alone is
//                                reported beside it.
//   BM_FramesWhereNothingLands   frames of bricks that fall and are steered until they land, once the
//                                effects of earlier landings are over; budget: no heap allocation, the
//                                frames in which the brick steps down a row (and the game is saved)
//                                included. Those are counted apart.
//   BM_CrowdedLandingResolution  one landing on a crowded 5 × 8 field resolved frame by frame (merge
//                                passes, slides, falls, star collection, effects); budget: no frame
//                                over 200 µs.
#include "bench/common/alloc_counter.h"
#include "bench/common/forget_progress.h"
#include "bench/common/median.h"
#include "core/input/input_controller.h"
#include "core/state/game_ids.h"
#include "core/state/game_state_2048_bricks.h"
#include "core/themes/theme_picker_templates.h"
#include "games/falling_loop/falling_bot.h"
#include "games/countdown/count_down_scene.h"
#include "games/countdown/count_down_rule_set.h"
#include "games/falling_loop/falling_simulation.h"
#include "games/countdown/game_controller_countdown.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/prefs/prefs_store.h"
#include "platform/render/null_renderer.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/play/play_scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace quillet::bench {
namespace {

void RegisterPlaySceneResources() {
    RegisterBuiltinArt(ArtLibrary::Instance());
    RegisterCountDownResources();
    RegisterThemePickerTemplates();
    RegisterOverlayResources();
}

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Rows = 8;

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The app's play scene, headless as the app runs it (layout, no draw list), with a bot playing.
struct PlayScene {
    std::unique_ptr<World> world;
    NullRenderer renderer{{1080, 1920}};
    Ref<GameController_CountDown> game;
    Ref<FallingBot> bot;

    PlayScene() {
        spdlog::set_level(spdlog::level::warn);
        ForgetProgress();
        Random::InitState(1);
        RegisterPlaySceneResources();
        renderer.trackChanges = false;
        world = std::make_unique<World>();
        BuildPlayScene();
        bot = CreateObject("Bot")->AddComponent<FallingBot>();
        Frame();
        game = GameController_CountDown::instance();
    }
    ~PlayScene() {
        world.reset();
        ForgetProgress();
    }
    void Frame() {
        world->Step(FrameTime);
        renderer.Render(*world);
    }
};

void BM_PlaySceneWithBot(benchmark::State& state) {
    PlayScene scene;
    if (!scene.game) {
        state.SkipWithError("the play scene holds no count-down game");
        return;
    }
    for (int i = 0; i < 600; ++i) scene.Frame();  // past the first bricks and the first text layouts

    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    int continues = 0;
    std::vector<double> stepMicros;
    stepMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.world->Step(FrameTime);
        const auto stepped = std::chrono::steady_clock::now();
        scene.renderer.Render(*scene.world);
        const auto end = std::chrono::steady_clock::now();
        frameMicros.push_back(Microseconds(end - start));
        stepMicros.push_back(Microseconds(stepped - start));
        if (!scene.game) {
            state.SkipWithError("the game left the play scene");
            break;
        }
        if (scene.game->IsGameOver()) {
            state.PauseTiming();
            scene.game->ContinueGame();
            ++continues;
            state.ResumeTiming();
        }
    }
    const double median = Percentile(frameMicros, 0.5);
    state.counters["frame_us_median"] = median;
    state.counters["frame_us_p99"] = Percentile(frameMicros, 0.99);
    // The world step alone (game, bot, sequences, tweens); the rest is the null renderer's draw list.
    state.counters["step_us_median"] = Percentile(stepMicros, 0.5);
    state.counters["frames_per_s_at_median"] = median > 0 ? 1e6 / median : 0;
    state.counters["bricks"] = scene.bot ? scene.bot->bricksPlayed() : 0;
    state.counters["draw_items"] = static_cast<double>(scene.renderer.drawList().items().size());
    state.counters["continues"] = continues;
}
BENCHMARK(BM_PlaySceneWithBot)->Unit(benchmark::kMicrosecond)->Iterations(200000);

// A star or coin effect of a landing is still on screen (they live 1.5 s, beside the field).
bool HasEffects(const GameController_CountDown& game) {
    const GameObject* board = game.fieldTransform ? game.fieldTransform->parent() : nullptr;
    if (!board) return false;
    for (std::size_t i = 0; i < board->childCount(); ++i) {
        const std::string& name = board->GetChild(i)->name();
        if (name.starts_with("StarVFX") || name.starts_with("CoinVFX")) return true;
    }
    return false;
}

void BM_FramesWhereNothingLands(benchmark::State& state) {
    PlayScene scene;
    if (!scene.game) {
        state.SkipWithError("the play scene holds no count-down game");
        return;
    }
    for (int i = 0; i < 3000; ++i) scene.Frame();  // a few bricks played: caches and buffers are warm
    // From now on the bot looks at each brick for 3 s (it falls meanwhile) before it steers and drops.
    scene.bot->thinkTime = 3;
    auto& tweens = scene.world->tweens();
    std::size_t quietFrames = 0, quietAllocations = 0, stepFrames = 0, stepAllocations = 0, skipped = 0;
    bool aftermath = true;  // effects, fly-ins, glows or a star award of a landing still under way
    for (auto _ : state) {
        // The game stays in the scene: it is continued after every game over.
        if (!scene.game) {
            state.SkipWithError("the game left the play scene");
            break;
        }
        GameController_CountDown& game = *scene.game;
        const bool steeringBefore = !game.IsAnimating() && !game.IsFalling() && !game.IsGameOver();
        const Vector2Int cellBefore = game.CurrentBrick();
        const AllocationScope allocations;
        scene.Frame();
        const std::size_t made = allocations.Count();
        const bool steeringAfter = !game.IsAnimating() && !game.IsGameOver();
        if (!steeringBefore || !steeringAfter) aftermath = true;
        if (aftermath) {
            // Counted from the frame after the last trace of a landing: this one may still end an effect.
            if (steeringBefore && steeringAfter && tweens.ActiveCount() == 0 && game.PendingStars() == 0 &&
                !HasEffects(*scene.game))
                aftermath = false;
            ++skipped;
            if (game.IsGameOver()) game.ContinueGame();
            continue;
        }
        if (game.CurrentBrick().y != cellBefore.y) {
            ++stepFrames;
            stepAllocations += made;
        } else {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["allocs_per_quiet_frame"] =
        quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
    state.counters["row_step_frames"] = static_cast<double>(stepFrames);
    state.counters["allocs_per_row_step_frame"] =
        stepFrames ? static_cast<double>(stepAllocations) / static_cast<double>(stepFrames) : 0;
    state.counters["landing_frames"] = static_cast<double>(skipped);
    if (quietAllocations > 0) state.SkipWithError("a frame in which nothing lands allocates");
    if (stepAllocations > 0) state.SkipWithError("a row step (which saves the game) allocates");
}
BENCHMARK(BM_FramesWhereNothingLands)->Unit(benchmark::kMicrosecond)->Iterations(60000);

// The stored game of the most eventful landing among random crowded fields: every column five or six
// bricks high (the middle one five, so the game goes on), numbers 1 to 3, the brick dropped in the
// middle. Chosen by the simulation, so it is the same field on every run.
struct CrowdedField {
    std::vector<int> field;
    int falling = 1;
    int merges = 0;
};

CrowdedField MostEventfulField() {
    CrowdedField best;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 random(seed);
        FallingSimulation simulation({5, Rows}, CountDownRuleSet::Instance());
        std::vector<int> field(5 * Rows, 0);
        for (int x = 0; x < 5; ++x) {
            const int height = x == 2 ? 5 : std::uniform_int_distribution<int>(5, 6)(random);
            for (int y = 0; y < height; ++y) {
                const int number = std::uniform_int_distribution<int>(1, 3)(random);
                field[static_cast<std::size_t>(x * Rows + y)] = number;
                simulation.Set({x, y}, number);
            }
        }
        const int falling = std::uniform_int_distribution<int>(1, 3)(random);
        simulation.Set({2, 5}, falling);
        const int merges = simulation.Resolve({2, 5}).merges;
        if (merges > best.merges) best = {field, falling, merges};
    }
    return best;
}

void BM_CrowdedLandingResolution(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    RegisterPlaySceneResources();
    const CrowdedField crowded = MostEventfulField();
    std::vector<double> frameMicros;
    std::size_t bricksAtStart = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetProgress();
        Random::InitState(3);
        auto world = std::make_unique<World>();
        GameState2048Bricks stored;
        std::vector<int> field = crowded.field;
        field[2 * Rows + 7] = crowded.falling;
        stored.SetField(field);
        stored.SetCurrentBrick({2, 7});
        stored.SetNextBrick(2);
        PlayerPrefs::SetString(GameIds::CountDown, stored.ToJson());
        BuildPlayScene();
        world->Step(FrameTime);
        const Ref<GameController_CountDown> game = GameController_CountDown::instance();
        bricksAtStart = 0;
        for (int i = 0; i < static_cast<int>(field.size()); ++i) bricksAtStart += field[static_cast<std::size_t>(i)] > 0;
        InputController::OnMove(2);
        InputController::OnDown();
        state.ResumeTiming();
        // From the drop to the next brick being steered, with the star award paid out.
        for (int frame = 0; frame < 600; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            world->Step(FrameTime);
            frameMicros.push_back(Microseconds(std::chrono::steady_clock::now() - start));
            if (!game || (!game->IsAnimating() && !game->IsFalling() && game->PendingStars() == 0)) break;
        }
        state.PauseTiming();
        world.reset();
        ForgetProgress();
        state.ResumeTiming();
    }
    const double worst = frameMicros.empty() ? 0 : *std::max_element(frameMicros.begin(), frameMicros.end());
    state.counters["bricks"] = static_cast<double>(bricksAtStart);
    state.counters["merges"] = crowded.merges;
    state.counters["frames_per_resolution"] = static_cast<double>(frameMicros.size()) / static_cast<double>(state.iterations());
    state.counters["frame_us_max"] = worst;
    state.counters["frame_us_median"] = Percentile(frameMicros, 0.5);
    state.counters["frames_over_200us"] = static_cast<double>(
        std::count_if(frameMicros.begin(), frameMicros.end(), [](double us) { return us > 200; }));
}
BENCHMARK(BM_CrowdedLandingResolution)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
}  // namespace quillet::bench
