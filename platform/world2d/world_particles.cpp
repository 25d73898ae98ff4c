/*
 * Plays bursts from a pool of child images. Start fills the pool, Play takes particles through
 * Free and launches them, and Update moves, slows and fades them until their lifetime ends.
 * Positions are kept relative to this object, so a burst moves along with it.
 */
#include "platform/world2d/world_particles.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/world2d/world_space.h"

#include <cmath>

namespace quillet {

WorldParticles::Particle& WorldParticles::Make() {
    GameObject* object = CreateObject("Particle", &gameObject());
    WorldSpace::SetSize(*object, {size, size});
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    image->color.a = 0;  // a dot waiting for a burst stays active but unseen: switching it allocates
    particles.push_back({Ref<Image>(image), {}, {}, 0, false});
    return particles.back();
}

// Prefers an idle particle whose image still exists, then makes one while below maxParticles. Play
// uses the reference at once, since a later Make may move the vector's contents.
WorldParticles::Particle& WorldParticles::Free() {
    for (Particle& p : particles)
        if (!p.alive && p.image) return p;
    if (static_cast<int>(particles.size()) < maxParticles) return Make();
    // All in flight: the oldest one starts again.
    Particle* oldest = &particles.front();
    for (Particle& p : particles)
        if (p.age > oldest->age) oldest = &p;
    return *oldest;
}

void WorldParticles::Start() {
    // Every dot made before the first burst: a burst in play creates nothing.
    particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    while (static_cast<int>(particles.size()) < maxParticles) Make();
}

void WorldParticles::Play(Vector2 at, int count) {
    const Vector2 origin = WorldSpace::Position(gameObject());
    // Any direction in a full turn, at half to full speed: 1.25 to 2.5 for a `speed` of 2.5.
    std::uniform_real_distribution<float> turn(0, 6.2831853f), pace(0.5f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Particle& p = Free();
        Image* image = p.image.Get();
        // The image may have been destroyed; that particle of the burst is then left out.
        if (!image) continue;
        const float a = turn(random);
        p.position = at - origin;
        p.velocity = Vector2{std::cos(a), std::sin(a)} * (speed * pace(random));
        p.age = 0;
        p.alive = true;
        image->color = color;
        WorldSpace::SetLocalPosition(image->gameObject(), p.position);
    }
}

void WorldParticles::Update() {
    const float dt = Time::deltaTime();
    // While game time stands still, particles keep their place and age.
    if (dt <= 0) return;
    for (Particle& p : particles) {
        if (!p.alive) continue;
        Image* image = p.image.Get();
        p.age += dt;
        if (!image || p.age >= lifetime) {
            p.alive = false;
            if (image) image->color.a = 0;
            continue;
        }
        // The floor of 0 stops a long step from reversing the flight: 0.02 s keeps 94% of the
        // speed, while 0.5 s would give -0.5.
        p.velocity = p.velocity * std::max(0.0f, 1.0f - 3.0f * dt);  // slows down as it flies
        p.position += p.velocity * dt;
        WorldSpace::SetLocalPosition(image->gameObject(), p.position);
        // Fades from the alpha of `color`, so half of it is left at half the lifetime.
        image->color.a = color.a * (1.0f - p.age / lifetime);
    }
}

int WorldParticles::aliveCount() const {
    int n = 0;
    for (const Particle& p : particles) n += p.alive ? 1 : 0;
    return n;
}

}  // namespace quillet
