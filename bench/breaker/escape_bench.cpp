// No tunnelling: 10,000 balls shot at the top speed at random angles (volleys of 100 from the
// launcher of the real mode, rows of blocks on the field), each one either back through the floor
// trigger or counted as an escape: a ball seen outside the walls, or one the watchdog had to recall.
// Prints the escapes (budget: 0) and the game seconds the shots took.
#include "breaker/ball.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_root.h"
#include "platform/world2d/world_space.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"
#include "shell/quiet_overlay.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>

namespace quillet::bench {
namespace {

constexpr int kShots = 10000;
constexpr int kVolley = 100;

bool Outside(Vector2 p) {
    return std::abs(p.x) > breaker::FieldWidth / 2 + 0.05f || p.y > breaker::CeilingY + 0.05f ||
           p.y < breaker::FloorY - 2.0f;
}

void BM_BreakerShotsWithoutEscape(benchmark::State& state) {
    RegisterQuietOverlay();
    int escapes = 0, shots = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        escapes = shots = 0;
        gameSeconds = 0;
        std::mt19937 random(11);
        std::uniform_real_distribution<float> angle(-breaker::AimLimitDegrees, breaker::AimLimitDegrees);
        while (shots < kShots) {
            // A fresh game whenever the rows end one.
            auto world = std::make_unique<World>();
            Random::InitState(static_cast<std::uint32_t>(shots + 1));
            PlayManager::Instance();
            CtrGame* game = BuildBreakerGame(ui::CreateCanvas("Canvas"), {});
            for (int i = 0; i < 120 && game->IsLock(); ++i) world->Step(1.0f / 60);
            while (shots < kShots && !game->isGameOver) {
                Player* player = Player::instance();
                player->ballMaxCount = player->ballCount = kVolley;
                player->SetAimAngle(angle(random));
                player->ShotBall();
                std::set<const Ball*> counted;
                for (int frame = 0; frame < 60 * 60 && (game->IsLock() && !game->isGameOver); ++frame) {
                    const bool recalling = player->isReturnBall;
                    for (const auto& ref : player->activeBall)
                        if (const Ball* ball = ref.Get(); ball && ball->rb && ball->rb->colliderEnabled() &&
                                                          (recalling || Outside(WorldSpace::Position(ball->gameObject()))))
                            if (counted.insert(ball).second) ++escapes;
                    world->Step(1.0f / 60);
                    gameSeconds += 1.0 / 60;
                }
                shots += kVolley;
            }
        }
    }
    state.counters["shots"] = shots;
    state.counters["escapes"] = escapes;
    state.counters["game_seconds"] = gameSeconds;
    if (escapes > 0) state.SkipWithError("balls escaped the field");
}
BENCHMARK(BM_BreakerShotsWithoutEscape)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace quillet::bench
