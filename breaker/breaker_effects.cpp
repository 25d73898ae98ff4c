/*
 * Finds the current BreakerEffects and plays one of its particle sets at a point; without an
 * instance or without the set it does nothing.
 */
#include "breaker/breaker_effects.h"

#include "platform/engine/world.h"
#include "platform/world2d/world_particles.h"

namespace quillet {
namespace {

// The pointer to member picks the set, so the three effects share the same null checks.
void Play(Ref<WorldParticles> BreakerEffects::*which, Vector2 at, int count) {
    BreakerEffects* effects = BreakerEffects::instance();
    if (WorldParticles* particles = effects ? (effects->*which).Get() : nullptr) particles->Play(at, count);
}

}  // namespace

void BreakerEffects::Awake() {
    RecordInstance();
}

void BreakerEffects::OnDestroy() {
    ForgetInstance();
}

void BreakerEffects::PlayHit(Vector2 at) { Play(&BreakerEffects::fxHit, at, 3); }
void BreakerEffects::PlayBurst(Vector2 at) { Play(&BreakerEffects::fxBoom, at, 14); }
void BreakerEffects::PlayGet(Vector2 at) { Play(&BreakerEffects::fxGet, at, 10); }

}  // namespace quillet
