#pragma once
// The mode's particle effects, each a set of dots made once and reused (so an effect allocates
// nothing): sparks where a ball hits a block, a burst where a block breaks, a ring of dots where a
// pickup is collected.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

namespace quillet {

class WorldParticles;

class BreakerEffects final : public Component, public CurrentInstance<BreakerEffects> {
public:

    Ref<WorldParticles> fxHit;
    Ref<WorldParticles> fxBoom;
    Ref<WorldParticles> fxGet;

    // At a world position of the board; nothing without the effects in the scene.
    static void PlayHit(Vector2 at);
    static void PlayBurst(Vector2 at);
    static void PlayGet(Vector2 at);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
};

}  // namespace quillet
