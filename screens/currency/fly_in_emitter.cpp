/*
 * Runs a fly-in as one independent sequence per piece, all started by a single Launch. Each
 * sequence waits a random moment, takes a piece from the pool, bursts it outwards, dives it to the
 * target and hands it back. A new Launch overwrites first, last and count, but flights under way
 * keep their own copies of the two points.
 */
#include "screens/currency/fly_in_emitter.h"

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_tweens.h"
#include "shell/flow/play_manager.h"
#include "shell/pool/pool.h"
#include "shell/pool/pool_manager.h"
#include "shell/sound/sound_manager.h"

#include <cmath>

namespace quillet {
namespace {

Vector2 InsideUnitCircle() {
    // The square root spreads points evenly over the area: a random value of 0.25 gives radius
    // 0.5, and that inner circle holds a quarter of the disc.
    const float radius = std::sqrt(Random::value());
    const float angle = Random::Range(0.0f, 2 * Mathf::PI);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void FlyInEmitter::OnEnable() {
    if (poolChecked) return;
    poolChecked = true;
    auto* manager = PlayManager::Instance();
    if (manager && manager->sceneType == SceneType::Home && !PoolManager::Find(pItem))
        PoolManager::CreatePool(pItem, PoolPreLoad, false, 0);
}

void FlyInEmitter::Launch(int pieces, Vector2 from, std::string_view sound) {
    count = pieces;
    first = from;
    last = target ? target->transform().position() : from;
    if (auto* sounds = SoundManager::Instance()) sounds->PlayEffect(sound);
    for (int i = 0; i < count; ++i) StartSequence(SpwanCoinCo(first, last));
}

Sequence FlyInEmitter::SpwanCoinCo(Vector2 from, Vector2 to) {
    const float delay = Random::Range(0.0f, MaxStartDelay);
    co_await Wait(delay);
    GameObject* spawned = PoolManager::Spawn(pItem, from, 0);
    if (!spawned) co_return;
    spawned->SetParent(&gameObject());
    spawned->transform().SetPosition(from);
    spawned->transform().localScale = {1, 1};
    const Ref<GameObject> piece(spawned);
    UiTween::Move(spawned, from + InsideUnitCircle() * BurstRadius, BurstSeconds).SetEase(Ease::OutSine);

    // A piece lands 0.65 + 2 x delay seconds after launch, so between 0.65 and 0.95. With a delay
    // under 0.05 this wait is shorter than the 0.2 s burst, and the kill below cuts the burst
    // short.
    co_await Wait(delay + 0.15f);
    if (!piece) co_return;
    KillTweens(piece.Get());
    UiTween::Move(piece.Get(), to, DiveSeconds).SetEase(Ease::InCubic);
    co_await Wait(DiveSeconds);
    if (piece) ReturnPiece(piece.Get());
}

void FlyInEmitter::ReturnPiece(GameObject* piece) {
    KillTweens(piece);
    Pool* pool = PoolManager::Find(pItem);
    // The pool belongs to the scene: after a scene change mid-flight the piece has no pool to go to.
    if (pool && pool->HoldsActive(piece))
        pool->Despawn(piece);
    else
        World::Current().Destroy(piece);
}

}  // namespace quillet
